// The Qt side of the platform services: the settings store on a real INI
// file, the dialogs on real (offscreen) windows, the shell's address check,
// the standard folders and the machine facts.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/RuntimeError.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFolders.h"
#include "platform/qt/QtLocale.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtSystemInfo.h"

Q_DECLARE_METATYPE(vxe::MsgButtons)
Q_DECLARE_METATYPE(vxe::MsgIcon)
Q_DECLARE_METATYPE(vxe::MsgAnswer)

using namespace vxe;

namespace {

// Runs `inspect` on the first modal window of type W once it is up (the
// dialog's own event loop is running then), so a test can look at it and
// close it. A window the inspection left open (a failed check returns
// early) is closed, so a failure never hangs the test.
template <class W>
void whenModal(std::function<void(W*)> inspect) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
    if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      inspect(window);
      if (window->isVisible()) QMetaObject::invokeMethod(window, "reject", Qt::QueuedConnection);
    }
  });
  timer->start(10);
}

// Types a file name into the dialog's name box, as the user does.
void typeName(QFileDialog* dialog, const QString& name) {
  auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(box);
  box->setText(name);
}

}  // namespace

class PlatformServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void settingsSurviveAReopen();
  void settingsHeldWritesReachTheDiskTogether();
  void settingsNamesIgnoreCase();
  void settingsNamesOfAHandWrittenFileInAnyCase_data();
  void settingsNamesOfAHandWrittenFileInAnyCase();
  void settingsWritesGoToTheNameAsTheFileSpellsIt();
  void settingsWriteFailureLeavesWhatStandsAtThePathAlone();
  void settingsWriteAfterAFailedOneIsJudgedOnItsOwn();
  void settingsSlashesInNamesDoNotNest();
  void settingsNeverOpenWhatIsNoRegularFile_data();
  void settingsNeverOpenWhatIsNoRegularFile();
  void settingsLockIsTakenOnlyFromARunThatEnded_data();
  void settingsLockIsTakenOnlyFromARunThatEnded();
  void qtFilterFromTheDialogForm_data();
  void qtFilterFromTheDialogForm();
  void onlyHttpsAndMailtoOpen_data();
  void onlyHttpsAndMailtoOpen();
  void aFileThatNothingOpensIsNotHandedToTheLauncher_data();
  void aFileThatNothingOpensIsNotHandedToTheLauncher();
  void messageBoxHasTheAskedButtons_data();
  void messageBoxHasTheAskedButtons();
  void fileDialogPresetsAndAnswers();
  void aSavedNameWithoutExtensionGetsTheFiltersOwn_data();
  void aSavedNameWithoutExtensionGetsTheFiltersOwn();
  void fileDialogsOpenInTheStartFolderThenWhereTheLastChoseAFile();
  void foldersArePlausible();
  void documentsFolderOnlyFromARegularFile_data();
  void documentsFolderOnlyFromARegularFile();
  void foldersNamedInOtherBytesAreRefused_data();
  void foldersNamedInOtherBytesAreRefused();
  void memoryFiguresFromMeminfo();
  void machineFactsArePlausible();
  void regionalSettingsComeFromTheLocale_data();
  void regionalSettingsComeFromTheLocale();
};

void PlatformServicesTest::settingsSurviveAReopen() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("KWT_VXE7.ini"));
  const std::vector<std::pair<std::string, std::string>> values = {
      {"TxnType", "Invoice with Payments"},
      {"MapPath", "C:\\Users\\me\\Documents\\01 Varnley Exporter 7.0\\Invoice map.dat"},
      {"Comma", "a, b,c"},
      {"Padded", "  both ends  "},
      {"Variantish", "@Invalid()"},
      {"Accents", "Caf\xC3\xA9 \xE2\x9C\x93"},
      {"Lines", "one\r\ntwo"},
      {"Symbols", "=;#[x]\"q\""},
      {"Empty", ""},
  };
  {
    QtSettingsStore store(path);
    for (const auto& [key, value] : values) store.set("Settings", key, value);
    store.set("FilterLastDate", "Invoice", "1/5/2018 3:04:05 PM");
  }
  QVERIFY(QFileInfo::exists(path));
  // It holds the access code: its owner alone reads it.
  QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
           QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QtSettingsStore reopened(path);
  for (const auto& [key, value] : values) QCOMPARE(reopened.get("Settings", key), value);
  QCOMPARE(reopened.get("FilterLastDate", "Invoice"), std::string("1/5/2018 3:04:05 PM"));
  QCOMPARE(reopened.get("FilterLastDate", "Bill"), std::string());
  QCOMPARE(reopened.get("NoSuchSection", "TxnType"), std::string());
}

void PlatformServicesTest::settingsHeldWritesReachTheDiskTogether() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("KWT_VXE7.ini"));
  // Other stores of the file in this process would see what this one holds:
  // the file itself tells what is written.
  auto onDisk = [&path](const char* text) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
  };
  QtSettingsStore store(path);
  store.set("Settings", "Before", "on disk at once");
  QVERIFY(onDisk("on disk at once"));
  {
    const HeldSettingsWrites outer(store);
    store.set("Settings", "TxnType", "Bill");
    {
      const HeldSettingsWrites inner(store);
      store.set("Settings", "FilterBy", "1");
    }
    // Read back at once, written out only when the last hold goes.
    QCOMPARE(store.get("Settings", "TxnType"), std::string("Bill"));
    QVERIFY(!onDisk("filterby"));
    QVERIFY(!onDisk("Bill"));
  }
  QVERIFY(onDisk("filterby"));
  QtSettingsStore reopened(path);
  QCOMPARE(reopened.get("Settings", "TxnType"), std::string("Bill"));
  QCOMPARE(reopened.get("Settings", "FilterBy"), std::string("1"));
  QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
           QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // A release without a hold changes nothing; the next value goes out at once.
  store.releaseWrites();
  store.set("Settings", "After", "at once again");
  QVERIFY(onDisk("at once again"));
}

void PlatformServicesTest::settingsNamesIgnoreCase() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("store.ini"));
  QtSettingsStore store(path);
  store.set("Settings", "Dateto", "1/31/2024");                         // written under one spelling...
  QCOMPARE(store.get("SETTINGS", "DateTo"), std::string("1/31/2024"));  // ...read under another
  store.set("settings", "DATETO", "2/1/2024");
  QCOMPARE(store.get("Settings", "Dateto"), std::string("2/1/2024"));

  QSettings raw(path, QSettings::IniFormat);
  QCOMPARE(raw.childGroups(), QStringList{QStringLiteral("settings")});
  raw.beginGroup(QStringLiteral("settings"));
  QCOMPARE(raw.childKeys(), QStringList{QStringLiteral("dateto")});

  bool raised = false;
  try {
    store.set("Settings", "", "x");
  } catch (const RuntimeError& e) {
    raised = e.number() == err::InvalidProcedureCall;
  }
  QVERIFY(raised);
  QCOMPARE(store.get("", ""), std::string());
}

namespace {

void writeIni(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(text), text.size());
}

}  // namespace

// A file edited by hand spells its names as a person does; the program asks
// for them in its own spelling.
void PlatformServicesTest::settingsNamesOfAHandWrittenFileInAnyCase_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("section");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");
  QTest::newRow("spelt as a person writes it") << QByteArray("[Settings]\nDateTo=12/10/2023\n") << "Settings"
                                               << "DateTo"
                                               << "12/10/2023";
  QTest::newRow("asked in other letters") << QByteArray("[Settings]\nDateTo=12/10/2023\n") << "settings"
                                          << "DATETO"
                                          << "12/10/2023";
  QTest::newRow("in capitals") << QByteArray("[FILTERLASTDATE]\nINVOICE=1/5/2018\n") << "FilterLastDate"
                               << "Invoice"
                               << "1/5/2018";
  QTest::newRow("letters beyond a-z") << QByteArray("[Settings]\n\xC3\x89LAN=1\n") << "settings"
                                      << QString::fromUtf8("\xC3\xA9lan") << "1";
  QTest::newRow("the store's spelling beside a hand edit: capitals sort first")
      << QByteArray("[settings]\ndateto=old\nDateTo=new\n") << "Settings"
      << "DateTo"
      << "new";
  QTest::newRow("two spellings of the section: capitals sort first")
      << QByteArray("[settings]\ndateto=old\n[Settings]\nDateTo=new\n") << "settings"
      << "dateto"
      << "new";
  QTest::newRow("a key under the second spelling of its section")
      << QByteArray("[Settings]\nDateFrom=1/1/2023\n[settings]\ndateto=12/10/2023\n") << "Settings"
      << "DateTo"
      << "12/10/2023";
  QTest::newRow("a name the file does not hold") << QByteArray("[Settings]\nDateFrom=1/1/2023\n") << "Settings"
                                                 << "DateTo"
                                                 << "";
}

void PlatformServicesTest::settingsNamesOfAHandWrittenFileInAnyCase() {
  QFETCH(QByteArray, file);
  QFETCH(QString, section);
  QFETCH(QString, key);
  QFETCH(QString, value);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("KWT_VXE7.ini"));
  writeIni(path, file);
  const QtSettingsStore store(path);
  QCOMPARE(QString::fromStdString(store.get(section.toStdString(), key.toStdString())), value);
}

// A value is written where the file holds it, spelt as it stands there,
// and a new key joins its section as the file spells it: the file keeps one
// entry for each name.
void PlatformServicesTest::settingsWritesGoToTheNameAsTheFileSpellsIt() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("KWT_VXE7.ini"));
  writeIni(path, "[Settings]\nDateTo=12/10/2023\n\n[filterlastdate]\nInvoice=old\ninvoice=older\n");
  {
    QtSettingsStore store(path);
    store.set("settings", "DATETO", "1/31/2024");
    store.set("Settings", "TxnType", "Bill");
    store.set("FilterLastDate", "INVOICE", "new");
    store.set("Other", "Key", "x");
  }
  QSettings raw(path, QSettings::IniFormat);
  QCOMPARE(raw.childGroups(),
           (QStringList{QStringLiteral("Settings"), QStringLiteral("filterlastdate"), QStringLiteral("other")}));
  raw.beginGroup(QStringLiteral("Settings"));
  QCOMPARE(raw.childKeys(), (QStringList{QStringLiteral("DateTo"), QStringLiteral("txntype")}));
  QCOMPARE(raw.value(QStringLiteral("DateTo")).toString(), QStringLiteral("1/31/2024"));
  raw.endGroup();
  raw.beginGroup(QStringLiteral("filterlastdate"));
  QCOMPARE(raw.value(QStringLiteral("Invoice")).toString(), QStringLiteral("new"));
  QCOMPARE(raw.value(QStringLiteral("invoice")).toString(), QStringLiteral("older"));
  raw.endGroup();

  const QtSettingsStore reopened(path);
  QCOMPARE(reopened.get("SETTINGS", "dateto"), std::string("1/31/2024"));
  QCOMPARE(reopened.get("settings", "TXNTYPE"), std::string("Bill"));
  QCOMPARE(reopened.get("FilterLastDate", "Invoice"), std::string("new"));
}

// A write that fails sets no permissions: what stands at the settings path,
// or where a link there leads, is not the store's file and keeps its own.
void PlatformServicesTest::settingsWriteFailureLeavesWhatStandsAtThePathAlone() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("KWT_VXE7.ini"));
  const auto modeOf = [](const QString& file) {
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 07777u : 0u;
  };
  const auto setAValue = [](const QString& at) {
    QtSettingsStore store(at);
    store.set("Settings", "TxnType", "Bill");
    return store.writeFailure();
  };

  // A folder that took the file's name, or that a link there leads to,
  // keeps its search permission.
  const QString folder = dir.filePath(QStringLiteral("folder"));
  QVERIFY(QDir().mkdir(folder));
  QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther));
  QVERIFY(!setAValue(folder).empty());
  QCOMPARE(modeOf(folder), 0755u);
  QVERIFY(QFile::link(folder, path));
  QVERIFY(!setAValue(path).empty());
  QCOMPARE(modeOf(folder), 0755u);
  QVERIFY(QFile::remove(path));

  // A file made read-only stays read-only (the owner's rights do not bind
  // the superuser, who writes it anyway).
  if (geteuid() != 0) {
    writeIni(path, "[settings]\ntxntype=Invoice\n");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(!setAValue(path).empty());
    QCOMPARE(modeOf(path), 0444u);
    QVERIFY(QFile::remove(path));
  }

  // A link to a file: the write goes to that file, which is the store's and
  // becomes its owner's alone.
  const QString target = dir.filePath(QStringLiteral("elsewhere.ini"));
  writeIni(target, "[settings]\ntxntype=Invoice\n");
  QVERIFY(QFile::setPermissions(
      target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  QVERIFY(QFile::link(target, path));
  QVERIFY(setAValue(path).empty());
  QCOMPARE(QtSettingsStore(target).get("Settings", "TxnType"), std::string("Bill"));
  QCOMPARE(modeOf(target), 0600u);
}

// A failed write does not taint the writes after it: once the way is clear
// again, the next write reaches the disk, is reported as written and is its
// owner's alone.
void PlatformServicesTest::settingsWriteAfterAFailedOneIsJudgedOnItsOwn() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("KWT_VXE7.ini"));
  writeIni(path, "[filterlastdate]\ninvoice=old\n");
  QtSettingsStore store(path);
  QVERIFY(QFile::remove(path));
  QVERIFY(QDir().mkdir(path));
  store.set("FilterLastDate", "Invoice", "unstored");
  QVERIFY(!store.writeFailure().empty());

  QVERIFY(QDir().rmdir(path));
  store.set("FilterLastDate", "Invoice", "stored");
  QCOMPARE(store.writeFailure(), std::string());
  QCOMPARE(QtSettingsStore(path).get("FilterLastDate", "Invoice"), std::string("stored"));
  QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
           QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

namespace {

// Runs work on a thread of its own and hands back its result; should the
// work wait for ever (on a FIFO, say), the test program ends as failed,
// since nothing can stop the thread.
template <class Work>
auto withinSeconds(int seconds, Work work) {
  std::packaged_task<decltype(work())()> task(std::move(work));
  auto result = task.get_future();
  std::thread thread(std::move(task));
  if (result.wait_for(std::chrono::seconds(seconds)) == std::future_status::timeout) {
    qCritical("FAIL: still waiting after %d seconds", seconds);
    std::_Exit(1);
  }
  thread.join();
  return result.get();
}

}  // namespace

// Something other than a regular file at the settings path (a link that
// leads nowhere too), or anything but a plain file at that of the lock file
// QSettings takes beside it to write, is never opened: the store reads no
// values from it, keeps what it is given for the run, and says of every
// write what stands in the way, at once; what stands there stays, and a
// file a link there leads to keeps what it holds.
void PlatformServicesTest::settingsNeverOpenWhatIsNoRegularFile_data() {
  QTest::addColumn<QString>("inTheWay");  // under the settings folder
  QTest::addColumn<QString>("made");      // "fifo", "folder", or where a link there leads ("%d": the scratch
                                          // folder; a name ending ".fifo" is made a FIFO, ".file" a file)
  QTest::addColumn<bool>("userStore");    // the user's own store, not one on a path
  QTest::addColumn<QString>("failure");   // the write's, "%1" for the path in the way, "%2" where it leads
  QTest::newRow("a FIFO as the file") << "KWT_VXE7.ini"
                                      << "fifo" << false << "the settings file's name is taken by a FIFO";
  QTest::newRow("a FIFO as the user's file") << "KWT_VXE7.ini"
                                             << "fifo" << true << "the settings file's name is taken by a FIFO";
  QTest::newRow("a link to an endless device")
      << "KWT_VXE7.ini"
      << "/dev/zero" << false << "the settings file's name is taken by a link to a character device (\"%2\")";
  QTest::newRow("a link that leads nowhere as the file")
      << "KWT_VXE7.ini"
      << "%d/gone/KWT_VXE7.ini" << false
      << "the settings file's name is taken by a link that leads nowhere (to \"%2\")";
  QTest::newRow("a FIFO as the lock file") << "KWT_VXE7.ini.lock"
                                           << "fifo" << false << "the name of its lock file %1 is taken by a FIFO";
  QTest::newRow("a folder as the lock file")
      << "KWT_VXE7.ini.lock"
      << "folder" << false << "the name of its lock file %1 is taken by a folder";
  QTest::newRow("a link that leads nowhere as the lock file")
      << "KWT_VXE7.ini.lock"
      << "%d/gone/lock" << false << "the name of its lock file %1 is taken by a link that leads nowhere (to \"%2\")";
  QTest::newRow("a link to a file as the lock file")
      << "KWT_VXE7.ini.lock"
      << "%d/kept.file" << false << "the name of its lock file %1 is taken by a link (to \"%2\")";
  QTest::newRow("a link to a FIFO as the lock file")
      << "KWT_VXE7.ini.lock"
      << "%d/lock.fifo" << false << "the name of its lock file %1 is taken by a link to a FIFO (\"%2\")";
}

void PlatformServicesTest::settingsNeverOpenWhatIsNoRegularFile() {
  QFETCH(QString, inTheWay);
  QFETCH(QString, made);
  QFETCH(bool, userStore);
  QFETCH(QString, failure);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
  const QString folder = dir.filePath(QStringLiteral("KWT_VXE7"));
  QVERIFY(QDir().mkpath(folder));
  const QString path = folder + QStringLiteral("/KWT_VXE7.ini");
  // The user's store is where QSettings keeps the application's file.
  if (userStore)
    QCOMPARE(
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KWT_VXE7"), QStringLiteral("KWT_VXE7"))
            .fileName(),
        path);
  const bool readable = !inTheWay.endsWith(QStringLiteral(".lock"));
  if (!readable) writeIni(path, "[settings]\ntxntype=Invoice\n");
  const QString blocker = folder + QLatin1Char('/') + inTheWay;
  const QString leadsTo = QString(made).replace(QStringLiteral("%d"), dir.path());
  if (made == QLatin1String("fifo")) {
    QCOMPARE(::mkfifo(QFile::encodeName(blocker).constData(), 0600), 0);
  } else if (made == QLatin1String("folder")) {
    QVERIFY(QDir().mkdir(blocker));
  } else {
    if (leadsTo.endsWith(QLatin1String(".fifo"))) QCOMPARE(::mkfifo(QFile::encodeName(leadsTo).constData(), 0600), 0);
    if (leadsTo.endsWith(QLatin1String(".file"))) writeIni(leadsTo, "kept\n");
    QVERIFY(QFile::link(leadsTo, blocker));
  }

  struct Seen {
    std::string location, before, after, failure;
  };
  const Seen seen = withinSeconds(10, [&] {
    std::unique_ptr<QtSettingsStore> store =
        userStore ? std::make_unique<QtSettingsStore>() : std::make_unique<QtSettingsStore>(path);
    Seen s{store->location(), store->get("Settings", "TxnType"), {}, {}};
    store->set("Settings", "TxnType", "Bill");
    s.after = store->get("settings", "txntype");
    s.failure = store->writeFailure();
    return s;
  });
  if (configHome.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", configHome);

  QCOMPARE(QString::fromStdString(seen.location), path);
  QCOMPARE(seen.before, std::string(readable ? "" : "Invoice"));
  QCOMPARE(seen.after, std::string("Bill"));
  QCOMPARE(QString::fromStdString(seen.failure),
           QString(failure).replace(QStringLiteral("%1"), blocker).replace(QStringLiteral("%2"), leadsTo));
  const QFileInfo after(blocker);
  if (made == QLatin1String("fifo") || made == QLatin1String("folder")) {
    QVERIFY(!after.isSymLink() && !after.isFile() && after.exists());
  } else {
    QCOMPARE(after.symLinkTarget(), QFileInfo(leadsTo).absoluteFilePath());
    if (leadsTo.endsWith(QLatin1String(".file"))) {
      QFile kept(leadsTo);
      QVERIFY(kept.open(QIODevice::ReadOnly));
      QCOMPARE(kept.readAll(), QByteArray("kept\n"));
    }
  }
  if (!readable) QCOMPARE(QtSettingsStore(path).get("Settings", "TxnType"), std::string("Invoice"));
}

// QSettings locks the file beside the settings to write them, and would
// wait on whatever it finds there until it judged it stale, then delete
// it. A plain file at the lock's path is left to it only when it is a lock
// of the program's whose holder has ended (then taken over at once) or is
// gone; a live holder is waited on for a few seconds and named; anything
// else is named at once. A refused write stores nothing, and the file at
// the lock's path stays byte for byte, its mode too.
void PlatformServicesTest::settingsLockIsTakenOnlyFromARunThatEnded_data() {
  QTest::addColumn<QByteArray>("lock");  // "%pid": this process, "%ended": one reaped, "%name" this program,
                                         // "%host" this host, "%machine" this machine's id
  QTest::addColumn<uint>("mode");
  QTest::addColumn<QString>("failure");  // "" when the write goes through; "%1" for the lock's path
  QTest::newRow("a lock of a run that ended") << QByteArray("%ended\n%name\n%host\n") << 0644u << QString();
  QTest::newRow("a lock of a run before the last boot")
      << QByteArray("%pid\n%name\n%host\n%machine\nan-earlier-boot\n") << 0644u << QString();
  QTest::newRow("a lock whose process now runs another program")
      << QByteArray("1\n%name\n%host\n") << 0644u << QString();
  QTest::newRow("a lock of a run that runs")
      << QByteArray("%pid\n%name\n%host\n") << 0644u
      << QStringLiteral("its lock file %1 is held by process %pid (%name) on host \"%host\", which still runs");
  QTest::newRow("a lock of a run on another machine")
      << QByteArray("4242\n%name\nanother-host\n") << 0644u
      << QStringLiteral(
             "its lock file %1 is held by process 4242 (%name) on host \"another-host\", another machine, where "
             "whether it still runs cannot be told");
  QTest::newRow("a file of other text")
      << QByteArray("Invoice,1001,Acme\r\n") << 0640u
      << QStringLiteral("its lock file %1 holds no lock of this program's (other text); it was left as it is");
  QTest::newRow("an empty file") << QByteArray() << 0600u
                                 << QStringLiteral(
                                        "its lock file %1 is an empty file, no lock of this program's; it was left "
                                        "as it is");
  // Permissions do not hold for root, who reads anything.
  if (::geteuid() != 0)
    QTest::newRow("a file this user cannot read")
        << QByteArray("%ended\n%name\n%host\n") << 0000u
        << QStringLiteral(
               "its lock file %1 cannot be read (Permission denied), so whether a run holds it cannot be told; it "
               "was left as it is");
}

void PlatformServicesTest::settingsLockIsTakenOnlyFromARunThatEnded() {
  QFETCH(QByteArray, lock);
  QFETCH(uint, mode);
  QFETCH(QString, failure);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("KWT_VXE7.ini"));
  const QString lockPath = path + QStringLiteral(".lock");
  writeIni(path, "[settings]\ntxntype=Invoice\n");

  const pid_t ended = ::fork();
  QVERIFY(ended >= 0);
  if (ended == 0) ::_exit(0);
  QCOMPARE(::waitpid(ended, nullptr, 0), ended);
  const QList<std::pair<QString, QString>> facts = {
      {QStringLiteral("%pid"), QString::number(QCoreApplication::applicationPid())},
      {QStringLiteral("%ended"), QString::number(ended)},
      {QStringLiteral("%name"), QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName()},
      {QStringLiteral("%host"), QSysInfo::machineHostName()},
      {QStringLiteral("%machine"), QString::fromLatin1(QSysInfo::machineUniqueId())},
  };
  QString text = QString::fromUtf8(lock);
  for (const auto& [name, fact] : facts) {
    text.replace(name, fact);
    failure.replace(name, fact);
  }
  writeIni(lockPath, text.toUtf8());
  QCOMPARE(::chmod(QFile::encodeName(lockPath).constData(), mode), 0);

  const std::string seen = withinSeconds(60, [&] {
    QtSettingsStore store(path);
    store.set("Settings", "TxnType", "Bill");
    return store.writeFailure();
  });

  QCOMPARE(QString::fromStdString(seen), QString(failure).replace(QStringLiteral("%1"), lockPath));
  if (failure.isEmpty()) {
    QCOMPARE(QtSettingsStore(path).get("Settings", "TxnType"), std::string("Bill"));
    QVERIFY2(!QFileInfo::exists(lockPath), "the lock taken over is let go with the write");
    return;
  }
  QCOMPARE(QtSettingsStore(path).get("Settings", "TxnType"), std::string("Invoice"));
  struct stat after {};
  QCOMPARE(::stat(QFile::encodeName(lockPath).constData(), &after), 0);
  QCOMPARE(after.st_mode & 07777u, mode);
  QVERIFY(::chmod(QFile::encodeName(lockPath).constData(), 0600) == 0);
  QFile kept(lockPath);
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), text.toUtf8());
}

void PlatformServicesTest::settingsSlashesInNamesDoNotNest() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("store.ini"));
  QtSettingsStore store(path);
  store.set("MapFiles", "Credit/Debit", "one");
  store.set("MapFiles", "Back\\Slash", "two");
  store.set("MapFiles", "100%", "three");
  QCOMPARE(store.get("MapFiles", "credit/debit"), std::string("one"));
  QCOMPARE(store.get("MapFiles", "Back\\Slash"), std::string("two"));
  QCOMPARE(store.get("MapFiles", "100%"), std::string("three"));
  QCOMPARE(store.get("MapFiles", "Credit"), std::string());
  QCOMPARE(store.get("MapFiles/Credit", "Debit"), std::string());

  QSettings raw(path, QSettings::IniFormat);
  raw.beginGroup(QStringLiteral("mapfiles"));
  QVERIFY(raw.childGroups().isEmpty());
  QCOMPARE(raw.childKeys().size(), 3);
}

void PlatformServicesTest::qtFilterFromTheDialogForm_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("one") << "Comma Delimited Text (*.csv)|*.csv" << QStringList{"Comma Delimited Text (*.csv)"};
  QTest::newRow("two, every file") << "Pipe Delimited Text (*.txt)|*.txt|All Files (*.*)|*.*"
                                   << QStringList{"Pipe Delimited Text (*.txt)", "All Files (*)"};
  QTest::newRow("several patterns") << "Map Files (*.dat;*.map)|*.dat;*.map" << QStringList{"Map Files (*.dat *.map)"};
  QTest::newRow("pattern decides") << "Workbook (*.xls)|*.xlsx" << QStringList{"Workbook (*.xlsx)"};
  QTest::newRow("name without patterns") << "Map Files|*.dat" << QStringList{"Map Files (*.dat)"};
  QTest::newRow("no pattern part") << "Text (*.txt)" << QStringList{"Text (*.txt)"};
  QTest::newRow("nothing named") << "|*.csv" << QStringList{"*.csv (*.csv)"};
  QTest::newRow("empty") << "" << QStringList{};
}

void PlatformServicesTest::qtFilterFromTheDialogForm() {
  QFETCH(QString, filter);
  QFETCH(QStringList, expected);
  QCOMPARE(QtDialogs::nameFilters(filter.toStdString()), expected);
}

void PlatformServicesTest::onlyHttpsAndMailtoOpen_data() {
  QTest::addColumn<QString>("url");
  QTest::addColumn<bool>("openable");
  QTest::newRow("https") << "https://www.example.com/downloads/update.asp?BUILDNUM=2" << true;
  QTest::newRow("https upper") << "HTTPS://www.example.com/" << true;
  QTest::newRow("mailto") << "mailto:support@example.com" << true;
  QTest::newRow("http") << "http://www.example.com/" << false;
  QTest::newRow("https without host") << "https:///etc/passwd" << false;
  QTest::newRow("file") << "file:///etc/passwd" << false;
  QTest::newRow("javascript") << "javascript:alert(1)" << false;
  QTest::newRow("bare path") << "/usr/bin/xterm" << false;
  QTest::newRow("empty mailto") << "mailto:" << false;
  QTest::newRow("empty") << "" << false;
}

void PlatformServicesTest::onlyHttpsAndMailtoOpen() {
  QFETCH(QString, url);
  QFETCH(bool, openable);
  QCOMPARE(QtShell::isOpenableUrl(url.toStdString()), openable);
  if (!openable) QVERIFY(!QtShell().openUrl(url.toStdString()));  // refused before the desktop is asked
}

void PlatformServicesTest::aFileThatNothingOpensIsNotHandedToTheLauncher_data() {
  QTest::addColumn<QString>("answer");  // what the desktop's query prints; "-" for no query tool
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<int>("expected");  // 1 an application, 0 none, -1 cannot tell
  QTest::newRow("an application") << "libreoffice-calc.desktop" << 0 << 1;
  QTest::newRow("none named") << "" << 0 << 0;
  QTest::newRow("none known") << "" << 4 << 0;
  QTest::newRow("the query fails") << "" << 3 << -1;
  QTest::newRow("no query tool") << "-" << 0 << -1;
}

void PlatformServicesTest::aFileThatNothingOpensIsNotHandedToTheLauncher() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  QSKIP("the shell's own open answers there");
#else
  QFETCH(QString, answer);
  QFETCH(int, exitCode);
  QFETCH(int, expected);
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("out.csv"));
  QFile(csv).open(QIODevice::WriteOnly);
  // The desktop's query tool, as the only program on the path.
  const QString bin = dir.filePath(QStringLiteral("bin"));
  QDir().mkpath(bin);
  if (answer != QLatin1String("-")) {
    QFile tool(bin + QStringLiteral("/xdg-mime"));
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1/asked'\nprintf '%2'\nexit %3\n")
                   .arg(dir.path(), answer)
                   .arg(exitCode)
                   .toUtf8());
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.toLocal8Bit());
  const std::optional<bool> found = QtShell::hasDefaultApplication(csv.toStdString());
  const bool opened = QtShell().openFile(csv.toStdString());
  qputenv("PATH", path);

  QCOMPARE(found.has_value() ? int(*found) : -1, expected);
  if (expected == 0) QVERIFY(!opened);
  if (answer != QLatin1String("-")) {
    QFile asked(dir.filePath(QStringLiteral("asked")));
    QVERIFY(asked.open(QIODevice::ReadOnly));
    QCOMPARE(asked.readAll().trimmed(), QByteArray("query default text/csv"));
  }
#endif
}

void PlatformServicesTest::messageBoxHasTheAskedButtons_data() {
  QTest::addColumn<MsgButtons>("buttons");
  QTest::addColumn<int>("defaultButton");
  QTest::addColumn<MsgIcon>("icon");
  QTest::addColumn<QList<int>>("qtButtons");  // QMessageBox::StandardButton, first then second
  QTest::addColumn<int>("qtIcon");
  QTest::addColumn<bool>("pressDefault");  // else the other button
  QTest::addColumn<MsgAnswer>("answer");
  const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel, yes = QMessageBox::Yes, no = QMessageBox::No;
  QTest::newRow("OK") << MsgButtons::OK << 1 << MsgIcon::Critical << QList<int>{ok} << int(QMessageBox::Critical)
                      << true << MsgAnswer::OK;
  QTest::newRow("OK Cancel, OK default, Cancel pressed")
      << MsgButtons::OKCancel << 1 << MsgIcon::Question << QList<int>{ok, cancel} << int(QMessageBox::Question) << false
      << MsgAnswer::Cancel;
  QTest::newRow("Yes No, No default") << MsgButtons::YesNo << 2 << MsgIcon::Exclamation << QList<int>{yes, no}
                                      << int(QMessageBox::Warning) << true << MsgAnswer::No;
  QTest::newRow("Yes No, Yes pressed") << MsgButtons::YesNo << 2 << MsgIcon::Information << QList<int>{yes, no}
                                       << int(QMessageBox::Information) << false << MsgAnswer::Yes;
  QTest::newRow("no icon") << MsgButtons::OK << 1 << MsgIcon::None << QList<int>{ok} << int(QMessageBox::NoIcon) << true
                           << MsgAnswer::OK;
}

void PlatformServicesTest::messageBoxHasTheAskedButtons() {
  QFETCH(MsgButtons, buttons);
  QFETCH(int, defaultButton);
  QFETCH(MsgIcon, icon);
  QFETCH(QList<int>, qtButtons);
  QFETCH(int, qtIcon);
  QFETCH(bool, pressDefault);
  QFETCH(MsgAnswer, answer);

  bool inspected = false;
  whenModal<QMessageBox>([&](QMessageBox* box) {
    inspected = true;
    QCOMPARE(box->windowTitle(), QStringLiteral("Error in frmMain: Sub X"));
    QCOMPARE(box->text(), QStringLiteral("Line: 7 <b>Overflow</b>\n\n(Error #6)"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(int(box->icon()), qtIcon);
    QList<int> shown;
    for (QAbstractButton* b : box->buttons()) shown << int(box->standardButton(b));
    std::sort(shown.begin(), shown.end());
    QList<int> wanted = qtButtons;
    std::sort(wanted.begin(), wanted.end());
    QCOMPARE(shown, wanted);
    const int wantedDefault = qtButtons.value(defaultButton - 1);
    QCOMPARE(int(box->standardButton(box->defaultButton())), wantedDefault);
    if (pressDefault) {
      box->defaultButton()->click();
    } else {
      box->button(QMessageBox::StandardButton(qtButtons.value(defaultButton == 1 ? 1 : 0)))->click();
    }
  });
  QtDialogs dialogs;
  const MsgAnswer got =
      dialogs.message("Line: 7 <b>Overflow</b>\r\r(Error #6)", buttons, icon, "Error in frmMain: Sub X", defaultButton);
  QVERIFY(inspected);
  QCOMPARE(got, answer);
}

void PlatformServicesTest::fileDialogPresetsAndAnswers() {
  QTemporaryDir dir;
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.title = "Save Export File";
  request.filter = "Pipe Delimited Text (*.txt)|*.txt|All Files (*.*)|*.*";
  request.filterIndex = 2;
  request.fileName = "export.txt";
  request.initialDir = dir.path().toStdString();
  QtDialogs dialogs;

  // Cancelled: "".
  bool inspected = false;
  whenModal<QFileDialog>([&](QFileDialog* dialog) {
    inspected = true;
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Export File"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog->nameFilters(), (QStringList{"Pipe Delimited Text (*.txt)", "All Files (*)"}));
    QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("All Files (*)"));
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("export.txt"));
    dialog->reject();
  });
  QCOMPARE(dialogs.fileDialog(request), std::string());
  QVERIFY(inspected);

  // Accepted: the chosen path, even when the file exists (the caller asks
  // about overwriting).
  const QString existing = dir.filePath(QStringLiteral("export.txt"));
  QFile file(existing);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  whenModal<QFileDialog>([](QFileDialog* dialog) { QMetaObject::invokeMethod(dialog, "accept"); });
  QCOMPARE(dialogs.fileDialog(request), QDir::toNativeSeparators(existing).toStdString());
}

void PlatformServicesTest::aSavedNameWithoutExtensionGetsTheFiltersOwn_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<int>("filterIndex");
  QTest::addColumn<QString>("switchTo");  // a filter the user picks in the dialog, or ""
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("written");
  const QString pipe = QStringLiteral("Pipe Delimited Text (*.txt)|*.txt|All Files (*.*)|*.*");
  QTest::newRow("csv") << "Comma Delimited Text (*.csv)|*.csv" << 1 << ""
                       << "inv"
                       << "inv.csv";
  QTest::newRow("workbook") << "Microsoft Office Excel (*.xlsx)|*.xlsx" << 1 << ""
                            << "inv"
                            << "inv.xlsx";
  QTest::newRow("own extension kept") << "Comma Delimited Text (*.csv)|*.csv" << 1 << ""
                                      << "inv.txt"
                                      << "inv.txt";
  QTest::newRow("first of two filters") << pipe << 1 << ""
                                        << "inv"
                                        << "inv.txt";
  QTest::newRow("every file: none") << pipe << 2 << ""
                                    << "inv"
                                    << "inv";
  QTest::newRow("the filter picked decides") << pipe << 1 << "All Files (*)"
                                             << "inv"
                                             << "inv";
  QTest::newRow("several patterns") << "Map Files (*.dat;*.map)|*.dat;*.map" << 1 << ""
                                    << "m"
                                    << "m.dat";
}

void PlatformServicesTest::aSavedNameWithoutExtensionGetsTheFiltersOwn() {
  QFETCH(QString, filter);
  QFETCH(int, filterIndex);
  QFETCH(QString, switchTo);
  QFETCH(QString, typed);
  QFETCH(QString, written);
  QTemporaryDir dir;
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.filter = filter.toStdString();
  request.filterIndex = filterIndex;
  request.initialDir = dir.path().toStdString();
  whenModal<QFileDialog>([&](QFileDialog* dialog) {
    if (!switchTo.isEmpty()) {
      dialog->selectNameFilter(switchTo);
      emit dialog->filterSelected(switchTo);  // as the dialog's own list does
    }
    typeName(dialog, typed);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QtDialogs dialogs;
  QCOMPARE(QString::fromStdString(dialogs.fileDialog(request)), QDir::toNativeSeparators(dir.filePath(written)));
}

void PlatformServicesTest::fileDialogsOpenInTheStartFolderThenWhereTheLastChoseAFile() {
  QTemporaryDir start;
  QTemporaryDir elsewhere;
  QVERIFY(QDir().mkpath(elsewhere.filePath(QStringLiteral("maps"))));
  const QString maps = elsewhere.filePath(QStringLiteral("maps"));
  QtDialogs dialogs;
  dialogs.setStartFolder(start.path().toStdString());
  FileDialogRequest request;
  request.kind = FileDialogKind::Save;
  request.filter = "Map Files (*.dat)|*.dat";
  request.fileName = "";

  // Not the working folder: the start folder.
  QVERIFY(QDir::currentPath() != start.path());
  QString openedIn;
  whenModal<QFileDialog>([&](QFileDialog* dialog) {
    openedIn = dialog->directory().absolutePath();
    typeName(dialog, maps + QStringLiteral("/Invoice"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QCOMPARE(QString::fromStdString(dialogs.fileDialog(request)),
           QDir::toNativeSeparators(maps + QStringLiteral("/Invoice.dat")));
  QCOMPARE(openedIn, QDir(start.path()).absolutePath());

  // The next dialog, of either kind, opens where that file was chosen.
  request.kind = FileDialogKind::Open;
  whenModal<QFileDialog>([&](QFileDialog* dialog) {
    openedIn = dialog->directory().absolutePath();
    dialog->reject();
  });
  QCOMPARE(dialogs.fileDialog(request), std::string());
  QCOMPARE(openedIn, QDir(maps).absolutePath());

  // A folder the request names comes first.
  request.initialDir = start.path().toStdString();
  whenModal<QFileDialog>([&](QFileDialog* dialog) {
    openedIn = dialog->directory().absolutePath();
    dialog->reject();
  });
  dialogs.fileDialog(request);
  QCOMPARE(openedIn, QDir(start.path()).absolutePath());
}

void PlatformServicesTest::foldersArePlausible() {
  QtFolders folders;
  const QString documents = QString::fromStdString(folders.documents());
  const QString userData = QString::fromStdString(folders.userAppData());
  const QString common = QString::fromStdString(folders.commonAppData());
  QVERIFY(QDir::isAbsolutePath(documents));
  QVERIFY(QDir::isAbsolutePath(userData));
  QVERIFY(documents != userData);
  QVERIFY(!documents.endsWith(QDir::separator()));
  if (!common.isEmpty()) {
    QVERIFY(QDir::isAbsolutePath(common));
    QVERIFY(QFileInfo(common).isDir() && QFileInfo(common).isWritable());
    QVERIFY(!QDir::cleanPath(common).startsWith(QDir::homePath() + QLatin1Char('/')));
  }
  QCOMPARE(QDir::cleanPath(QString::fromStdString(folders.programFolder())),
           QDir::cleanPath(QStringLiteral(VXE_BIN_DIR)));
}

// The file that names the documents folder is looked at before Qt reads
// it: a FIFO there would stop the program for ever, and anything else that
// cannot be read would be passed over for ~/Documents, a folder the user
// did not name. Either is refused at once, naming the file and what stands
// there; no file at all leaves the documents folder to its default.
void PlatformServicesTest::documentsFolderOnlyFromARegularFile_data() {
  QTest::addColumn<QString>("made");     // "fifo", "folder", "file", "none", or where a link there leads
  QTest::addColumn<QString>("refusal");  // "" for none; "%1" the file, "%2" where a link leads
  QTest::newRow("a file") << "file"
                          << "";
  QTest::newRow("no file") << "none"
                           << "";
  QTest::newRow("a FIFO") << "fifo"
                          << "The documents folder cannot be told: \"%1\", which names it, cannot be read: it is a "
                             "FIFO, not a regular file. The program stops; nothing was exported.";
  QTest::newRow("a link to a FIFO") << "%d/dirs.fifo"
                                    << "\"%1\", which names it, cannot be read: it is a link to a FIFO (\"%2\")";
  QTest::newRow("a link that leads nowhere")
      << "%d/gone/user-dirs.dirs"
      << "\"%1\", which names it, cannot be read: it is a link that leads nowhere (to \"%2\")";
  QTest::newRow("a folder") << "folder"
                            << "\"%1\", which names it, cannot be read: it is a folder";
}

void PlatformServicesTest::documentsFolderOnlyFromARegularFile() {
  QFETCH(QString, made);
  QFETCH(QString, refusal);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString userDirs = dir.filePath(QStringLiteral("user-dirs.dirs"));
  const QString named = dir.filePath(QStringLiteral("my documents"));
  const QString leadsTo = QString(made).replace(QStringLiteral("%d"), dir.path());
  if (made == QLatin1String("fifo")) {
    QCOMPARE(::mkfifo(QFile::encodeName(userDirs).constData(), 0600), 0);
  } else if (made == QLatin1String("folder")) {
    QVERIFY(QDir().mkdir(userDirs));
  } else if (made == QLatin1String("file")) {
    writeIni(userDirs, "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(named) + "\"\n");
  } else if (made != QLatin1String("none")) {
    if (leadsTo.endsWith(QLatin1String(".fifo"))) QCOMPARE(::mkfifo(QFile::encodeName(leadsTo).constData(), 0600), 0);
    QVERIFY(QFile::link(leadsTo, userDirs));
  }
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
  const std::pair<std::string, std::string> seen = withinSeconds(10, [] {
    const QtFolders folders;
    std::string why = folders.foldersRefusal();
    return std::pair(why, why.empty() ? folders.documents() : std::string());
  });
  if (configHome.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", configHome);

  const QString said = QString::fromStdString(seen.first);
  if (refusal.isEmpty()) {
    QCOMPARE(said, QString());
    if (made == QLatin1String("file")) QCOMPARE(QString::fromStdString(seen.second), named);
  } else {
    const QString expected =
        QString(refusal).replace(QStringLiteral("%1"), userDirs).replace(QStringLiteral("%2"), leadsTo);
    QVERIFY2(said.contains(expected), qPrintable(said));
  }
}

// The folders the program finds for itself are taken as their bytes: a
// name that is not UTF-8 would come back from Qt with U+FFFD in it, another
// folder. It is refused naming the variable or the file and the byte; a
// name in UTF-8 is the folder used.
void PlatformServicesTest::foldersNamedInOtherBytesAreRefused_data() {
  // "%d" stands for a scratch folder, which is HOME, XDG_CONFIG_HOME and
  // (with "/data") XDG_DATA_HOME unless the row names one of them.
  QTest::addColumn<QByteArray>("variable");   // the variable set, "" for none
  QTest::addColumn<QByteArray>("value");      // its bytes
  QTest::addColumn<QByteArray>("documents");  // what user-dirs.dirs names, "" for no file
  QTest::addColumn<QString>("refusal");       // what the refusal says, "" for none
  QTest::addColumn<QString>("folder");        // the documents folder when there is no refusal
  const QString stops = QStringLiteral(". The program stops rather than use a folder of another name");
  QTest::newRow("HOME in Latin-1") << QByteArray("HOME") << QByteArray("%d/h\xE9") << QByteArray()
                                   << "HOME (\"%d/h\\xE9\") holds the byte 0xE9, which is not UTF-8" + stops
                                   << QString();
  QTest::newRow("XDG_CONFIG_HOME in Latin-1")
      << QByteArray("XDG_CONFIG_HOME") << QByteArray("%d/c\xE9") << QByteArray()
      << "XDG_CONFIG_HOME (\"%d/c\\xE9\") holds the byte 0xE9, which is not UTF-8" + stops << QString();
  QTest::newRow("XDG_DATA_HOME cut off") << QByteArray("XDG_DATA_HOME") << QByteArray("%d/d\xC3") << QByteArray()
                                         << "XDG_DATA_HOME (\"%d/d\\xC3\") holds the byte 0xC3, which is not UTF-8" +
                                                stops
                                         << QString();
  QTest::newRow("the documents folder in Latin-1")
      << QByteArray() << QByteArray() << QByteArray("$HOME/Dok\xE9")
      << "The documents folder that \"%d/user-dirs.dirs\" names (\"$HOME/Dok\\xE9\") holds the byte 0xE9, which "
         "is not UTF-8" +
             stops
      << QString();
  QTest::newRow("the documents folder in UTF-8")
      << QByteArray() << QByteArray() << QByteArray("$HOME/Dok\xC3\xA9") << QString() << QStringLiteral("%d/Dok\u00E9");
  QTest::newRow("HOME in UTF-8, no file") << QByteArray("HOME") << QByteArray("%d/h\xC3\xA9") << QByteArray()
                                          << QString() << QStringLiteral("%d/h\u00E9/Documents");
}

void PlatformServicesTest::foldersNamedInOtherBytesAreRefused() {
  QFETCH(QByteArray, variable);
  QFETCH(QByteArray, value);
  QFETCH(QByteArray, documents);
  QFETCH(QString, refusal);
  QFETCH(QString, folder);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QByteArray scratch = QFile::encodeName(dir.path());
  if (!documents.isEmpty())
    writeIni(dir.filePath(QStringLiteral("user-dirs.dirs")), "XDG_DOCUMENTS_DIR=\"" + documents + "\"\n");
  const char* const names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
  std::vector<std::pair<const char*, QByteArray>> before;
  for (const char* name : names) before.emplace_back(name, qgetenv(name));
  qputenv("HOME", scratch);
  qputenv("XDG_CONFIG_HOME", scratch);
  qputenv("XDG_DATA_HOME", scratch + "/data");
  if (!variable.isEmpty()) qputenv(variable.constData(), QByteArray(value).replace("%d", scratch));
  const QtFolders folders;
  const QString said = QString::fromStdString(folders.foldersRefusal());
  const QString used = said.isEmpty() ? QString::fromStdString(folders.documents()) : QString();
  for (const auto& [name, old] : before) {
    if (old.isNull())
      qunsetenv(name);
    else
      qputenv(name, old);
  }

  if (refusal.isEmpty()) {
    QCOMPARE(said, QString());
    QCOMPARE(used, QString(folder).replace(QStringLiteral("%d"), dir.path()));
  } else {
    const QString expected = QString(refusal).replace(QStringLiteral("%d"), dir.path());
    QVERIFY2(said.startsWith(expected), qPrintable(said));
  }
}

void PlatformServicesTest::memoryFiguresFromMeminfo() {
  const QByteArray meminfo =
      "MemTotal:       16303420 kB\n"
      "MemFree:         1021348 kB\n"
      "MemAvailable:    9876543 kB\n"
      "Buffers:          411200 kB\n"
      "SwapTotal:       2097148 kB\n"
      "SwapFree:        2000000 kB\n"
      "HugePages_Total:       0\n";
  const auto figures = QtSystemInfo::parseMeminfo(meminfo);
  QCOMPARE(figures.totalBytes, std::uint64_t(16303420) * 1024);
  QCOMPARE(figures.availableBytes, std::uint64_t(9876543) * 1024);
  QCOMPARE(figures.swapFreeBytes, std::uint64_t(2000000) * 1024);
  QCOMPARE(QtSystemInfo::parseMeminfo("garbage\n:\nMemTotal: lots kB\n").totalBytes, std::uint64_t(0));
}

void PlatformServicesTest::machineFactsArePlausible() {
  const SystemFacts facts = QtSystemInfo().facts();
  QVERIFY(!facts.osName.empty());
  QVERIFY(!facts.processor.empty());
  QVERIFY(facts.processorCount >= 1);
  QVERIFY(!facts.machine.empty());
  QVERIFY(!facts.user.empty());
#ifdef Q_OS_LINUX
  QVERIFY(facts.memoryTotalBytes > 0);
  QVERIFY(facts.memoryAvailableBytes <= facts.memoryTotalBytes);
#endif
}

void PlatformServicesTest::regionalSettingsComeFromTheLocale_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("dateTime");  // 5 January 2024 15:04:05
  QTest::addColumn<QString>("number");    // -1234.5
  QTest::newRow("no regional settings") << "C"
                                        << "1/5/2024 3:04:05 PM"
                                        << "-1234.5";
  QTest::newRow("en-US") << "en_US"
                         << "1/5/2024 3:04:05 PM"
                         << "-1234.5";
  QTest::newRow("en-GB") << "en_GB"
                         << "05/01/2024 15:04:05"
                         << "-1234.5";
  QTest::newRow("de-DE") << "de_DE"
                         << "05.01.2024 15:04:05"
                         << "-1234,5";
  QTest::newRow("en-CA") << "en_CA"
                         << "2024-01-05 3:04:05 p.m."
                         << "-1234.5";
}

void PlatformServicesTest::regionalSettingsComeFromTheLocale() {
  QFETCH(QString, name);
  QFETCH(QString, dateTime);
  QFETCH(QString, number);
  const Locale locale = regionalSettings(QLocale(name));
  const DateTime value{Date{2024, 1, 5}, 15, 4, 5};
  QCOMPARE(QString::fromStdString(locale.dateTimeText(value)), dateTime);
  QCOMPARE(QString::fromStdString(locale.numberText(-1234.5)), number);
  // What the settings write, they read back.
  QVERIFY(locale.readDateTime(dateTime.toStdString()) == std::optional(value));
  QVERIFY(locale.readNumber(number.toStdString()) == std::optional(-1234.5));
}

QTEST_MAIN(PlatformServicesTest)
#include "platform_services_test.moc"
