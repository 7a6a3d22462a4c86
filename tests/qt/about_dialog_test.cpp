// The about box's window, offscreen, over its form model on fake services:
// it shows the rows the model filled, its links and buttons reach the model,
// its timer refreshes the memory rows, and OK (or Esc) closes it.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "about/AboutForm.h"
#include "support/FakeDialogs.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"
#include "support/FakeSystemInfo.h"
#include "ui/AboutDialog.h"

using namespace vxe;

namespace {

// The three link texts the form is built with. Label texts and opened addresses are compared
// against them.
const AboutBoxTexts kTexts{"mailto:support@varnley.example", "https://www.varnley.example",
                           "https://www.varnley.example/order"};

// A fresh set of fakes for each test; the fake shell records what is opened and the fake dialogs
// record any message box.
struct Services {
  test::FakeDialogs dialogs;
  test::FakeShell shell;
  test::FakeSettingsStore settings;
  test::FakeSystemInfo systemInfo;

  // Version 7.0.2 is expected to show as "Version: 07.00.02" and to give the build number 7002 in
  // the update address.
  AboutContext context(bool serverEdition = false) {
    return AboutContext{dialogs, shell, settings, systemInfo, serverEdition, ProgramVersion{7, 0, 2}};
  }
  // The targets of the fake shell's calls, in call order.
  std::vector<std::string> opened() const {
    std::vector<std::string> urls;
    for (const auto& call : shell.calls) urls.push_back(call.target);
    return urls;
  }
};

// Finds a descendant widget by object name. qFatal ends the run instead of returning null, so
// callers may dereference the result.
template <typename W>
W* child(const QWidget& dialog, const char* name) {
  W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
  if (!widget) qFatal("no widget %s", name);
  return widget;
}

QString text(const QWidget& dialog, const char* name) { return child<QLabel>(dialog, name)->text(); }

// A SystemInfo whose facts() always throws, making the form's load fail.
class FailingSystemInfo : public SystemInfo {
 public:
  SystemFacts facts() const override { throw std::runtime_error("facts unavailable"); }
};

}  // namespace

class AboutDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsWhatTheModelFilled() {
    // Both editions: the server flag adds " Server Edition" to the window title and to the name
    // label.
    for (const bool server : {false, true}) {
      Services s;
      s.systemInfo.value.machine = "OFFICE-PC";
      AboutForm form(s.context(server), kTexts);
      // The dialog is built over the form before Form_Load and shown after it. The labels are
      // expected to carry what the load filled in.
      AboutDialog dialog(form, QIcon());
      form.Form_Load();
      dialog.show();

      QCOMPARE(dialog.windowTitle(), server ? QStringLiteral("About Varnley Exporter 7.0 Server Edition")
                                            : QStringLiteral("About Varnley Exporter 7.0"));
      QCOMPARE(text(dialog, "NameLabel"),
               server ? QStringLiteral("Varnley Exporter 7.0 Server Edition") : QStringLiteral("Varnley Exporter 7.0"));
      QCOMPARE(text(dialog, "lblVersion"), QStringLiteral("Version: 07.00.02"));
      QCOMPARE(text(dialog, "lblCopyright"), QStringLiteral("Copyright \u00A9 Varnley. All rights reserved."));
      QCOMPARE(text(dialog, "lblComputerName"), QStringLiteral("Computer Name: OFFICE-PC"));
      QCOMPARE(text(dialog, "lblCpuTypeCaption"), QStringLiteral("CPU Type:"));
      QCOMPARE(text(dialog, "lblCpuType"), QStringLiteral("4  x86_64  Processor"));
      QCOMPARE(text(dialog, "lblPhysical"), QStringLiteral("Free Physical"));
      QCOMPARE(text(dialog, "lblHomeCaption"), QStringLiteral("Company Web Site"));
      QCOMPARE(text(dialog, "Label7"), QStringLiteral("https://www.varnley.example"));
      QCOMPARE(text(dialog, "Label9"), QStringLiteral("https://www.varnley.example/order"));
      QCOMPARE(text(dialog, "Label1"), QStringLiteral("mailto:support@varnley.example"));
      QCOMPARE(child<QPushButton>(dialog, "cmdUpdate")->text(), QStringLiteral("Check for Updates"));
      QCOMPARE(child<QPushButton>(dialog, "CommandOK")->text(), QStringLiteral("&OK"));
      // With a null icon the picture widget stays hidden.
      QVERIFY(!dialog.iconPicture()->isVisible());

      // The links look like links.
      const QLabel* home = child<QLabel>(dialog, "Label7");
      // Links are drawn in a fixed blue with a pointing-hand cursor.
      QCOMPARE(home->palette().color(QPalette::WindowText), QColor(0, 0, 192));
      QCOMPARE(home->cursor().shape(), Qt::PointingHandCursor);
      // No close box.
      QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    }
  }

  void showsTheOwnersIcon() {
    Services s;
    AboutForm form(s.context(), kTexts);
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    // A filled 32x32 pixmap, so the icon is not null and the picture is expected to show.
    AboutDialog dialog(form, QIcon(picture));
    form.Form_Load();
    dialog.show();
    QVERIFY(dialog.iconPicture()->isVisible());
    QVERIFY(!dialog.iconPicture()->pixmap().isNull());
  }

  void linksAndTheUpdateButtonOpenTheirAddresses() {
    Services s;
    // The support text has no scheme and is expected to open with "mailto:" added. The home text
    // is expected to be refused when clicked.
    AboutForm form(s.context(),
                   {"support@varnley.example", "javascript:alert(1)", "https://www.varnley.example/order"});
    AboutDialog dialog(form, QIcon());
    form.Form_Load();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(child<QLabel>(dialog, "Label1"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(dialog, "Label7"), Qt::LeftButton);  // refused: nothing opens
    QTest::mouseClick(child<QLabel>(dialog, "Label9"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdUpdate"), Qt::LeftButton);
    // Three opens, in click order. The update address is built from the version's build number.
    QCOMPARE(s.opened(), (std::vector<std::string>{
                             "mailto:support@varnley.example", "https://www.varnley.example/order",
                             "https://www.varnley.example/downloads/VarnlyExporterUpdater7.asp?BUILDNUM=7002"}));
    // No message box appears, and the dialog stays open after the clicks.
    QVERIFY(s.dialogs.boxes().empty());
    QVERIFY(dialog.isVisible());
  }

  void theTimerRefreshesTheMemoryRows() {
    Services s;
    // 100 KB total with 63 KB available gives a load of (100 − 63) / 100 = 37 percent.
    s.systemInfo.value.memoryTotalBytes = 100 * 1024;
    s.systemInfo.value.memoryAvailableBytes = 63 * 1024;
    AboutForm form(s.context(), kTexts);
    AboutDialog dialog(form, QIcon());
    form.Form_Load();
    dialog.show();
    // Before the timer's first tick, the load row shows no number.
    QCOMPARE(text(dialog, "lblLoad"), QStringLiteral("%  in Use"));
    // Waits up to five seconds for the timer to fill in the load.
    QTRY_COMPARE_WITH_TIMEOUT(text(dialog, "lblLoad"), QStringLiteral("37 %  in Use"), 5000);
    // 63 × 1024 available bytes are shown as 63 KB.
    QCOMPARE(text(dialog, "lblPhysical"), QStringLiteral("63  KB Free"));
  }

  void okAndEscCloseTheBox() {
    for (const bool esc : {false, true}) {
      Services s;
      AboutForm form(s.context(), kTexts);
      AboutDialog dialog(form, QIcon());
      form.Form_Load();
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      if (esc)
        QTest::keyClick(&dialog, Qt::Key_Escape);
      else
        QTest::mouseClick(child<QPushButton>(dialog, "CommandOK"), Qt::LeftButton);
      QVERIFY(!dialog.isVisible());
      // Closing is expected to unload the form and leave FSR_Check disabled.
      QVERIFY(!form.loaded());
      QVERIFY(!form.FSR_Check.enabled());
    }
  }

  void showModalRunsUntilOK() {
    Services s;
    QWidget owner;
    owner.show();
    QString seenTitle;
    // showModal runs its own loop, so the check and the OK click are queued with a zero-delay
    // timer that fires once that loop is running.
    QTimer::singleShot(0, [&seenTitle] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) qFatal("no modal about box");
      seenTitle = dialog->windowTitle();
      QTest::mouseClick(child<QPushButton>(*dialog, "CommandOK"), Qt::LeftButton);
    });
    // Returns only after the queued click has closed the box.
    AboutDialog::showModal(s.context(true), kTexts, QIcon(), &owner);
    QCOMPARE(seenTitle, QStringLiteral("About Varnley Exporter 7.0 Server Edition"));
  }

  void aLoadFailureReachesTheCallerWithoutAWindow() {
    Services s;
    FailingSystemInfo failing;
    bool thrown = false;
    try {
      // The context leaves out the edition and version. The exception thrown by facts() during
      // loading must come out of showModal.
      AboutDialog::showModal(AboutContext{s.dialogs, s.shell, s.settings, failing}, kTexts, QIcon(), nullptr);
    } catch (const std::runtime_error&) {
      thrown = true;
    }
    QVERIFY(thrown);
    // No modal window is left behind by the failed load.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }
};

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
