/*
 * Each scroll bar keeps a shared record of the position last chosen for it. Each range change sets
 * the bar to that position, clamped into the new range, without overwriting the record.
 */
#include "platform/qt/KeptScrollPosition.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace vxe {
namespace {

void keepPosition(QScrollBar& bar) {
  struct Kept {
    int position = 0;
    bool followingRange = false;
  };
  auto kept = std::make_shared<Kept>();
  kept->position = bar.value();
  QObject::connect(&bar, &QAbstractSlider::valueChanged, &bar, [kept](int value) {
    // The flag stops the clamped value from replacing the kept one. With 500 kept and a new
    // maximum of 200, the bar shows 200, then goes back to 500 once the range allows it.
    if (!kept->followingRange) kept->position = value;
  });
  // Emitted before the bar cuts its value to the new range itself.
  QObject::connect(&bar, &QAbstractSlider::rangeChanged, &bar, [kept, bar = &bar](int min, int max) {
    kept->followingRange = true;
    bar->setValue(std::clamp(kept->position, min, max));
    kept->followingRange = false;
  });
}

}  // namespace

void keepScrollPosition(QAbstractScrollArea& area) {
  keepPosition(*area.horizontalScrollBar());
  keepPosition(*area.verticalScrollBar());
}

}  // namespace vxe
