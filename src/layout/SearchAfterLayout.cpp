/*
 * Replays the panel steps of the type's layout table on the three search options to learn which
 * option the retrieval reads and which stay enabled. It then applies the "Since Last Export" rule,
 * which depends on whether the type offers that option and has a stored time.
 */
#include "layout/SearchAfterLayout.h"

#include "layout/LayoutTable.h"

namespace vxe {

SearchAfterLayout searchAfterLayout(std::string_view exportType, int selected, bool lastExportStored) {
  using Ctl = LayoutTarget::Ctl;
  SearchAfterLayout search;
  search.selected = selected;
  if (const LayoutTable* table = findLayoutTable(exportType)) {
    for (const PanelStep& step : table->panel) {
      // Only the two filter options map to 0 or 1; steps on any other control get -1 and leave
      // both options as they are.
      const int option = step.control == Ctl::optFilter0 ? 0 : step.control == Ctl::optFilter1 ? 1 : -1;
      switch (step.kind) {
        case PanelStep::Kind::Enable:
        case PanelStep::Kind::Disable:
          if (option >= 0) search.enabled[static_cast<std::size_t>(option)] = step.kind == PanelStep::Kind::Enable;
          break;
        case PanelStep::Kind::SelectDate: search.selected = 1; break;
        case PanelStep::Kind::DateUnlessSinceLastExport:
          if (search.selected != 2) search.selected = 1;
          break;
        case PanelStep::Kind::TickSuppress: break;
      }
    }
  }
  const bool offered = offersSinceLastExport(exportType);
  // A type that does not offer it turns a selection of 2 into 1, Date.
  if (!offered && search.selected == 2) search.selected = 1;
  search.enabled[2] = lastExportStored && offered;
  return search;
}

}  // namespace vxe
