// The main window on a large company (100,000 invoices of 10 lines: about a
// million grid rows of some fifty cells), as a user meets it:
//  - shown: from the start of the process until the main window is shown
//    (the clock stops at the main window's Show event, seen by an event
//    filter on the application); target 2 s;
//  - ready: until the start-up has also handed over to the event loop and
//    the first activation's work is done (the window takes input), for
//    comparison;
//  - retrieval: "Retrieve Data" clicked with the invoice type and a date
//    range holding every invoice, until the click has returned and the
//    window has painted the grid; target 5 s;
//  - field map: the field-map dialog's OK on those rows (the map the dialog
//    loads for the type, no saved one: every column kept in its place),
//    until the window has painted the grid again; target 1 s.
//
// Each sample is a fresh child process that starts the program's real
// start-up in process, on the offscreen platform, with the services the
// program builds in main() and the company given by its command-line
// switch; its settings and user folders live in a scratch home folder kept
// for the whole run (the first child makes them, as a first start would).
// The start is measured with the snapshot in the page cache (the company is
// read once before the first child).
//
// The company is written by the snapshot generator into the temporary
// folder the first time and reused afterwards (shared with
// bench_export_run). VXE_BENCH_REPEAT sets the number of samples (3).

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTableView>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/ProgramStart.h"
#include "app/QbCompanyConnection.h"
#include "app/SplashForm.h"
#include "app/mainform/MainForm.h"
#include "platform/ConsoleDialogs.h"
#include "platform/SystemClock.h"
#include "platform/files/FolderRunLocks.h"
#include "platform/qt/QtFolders.h"
#include "platform/qt/QtLocale.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtSystemInfo.h"
#include "platform/qt/WindowWork.h"
#include "qb/QBGlobals.h"
#include "support/BenchCompany.h"
#include "support/Measuring.h"
#include "ui/ExportOptionsDialog.h"
#include "ui/QtStartupWindows.h"

namespace {

using namespace vxe;
using bench::median;
using bench::repetitions;
using bench::statusKb;
using Clock = std::chrono::steady_clock;

constexpr double kShownTarget = 2.0;
constexpr double kRetrievalTarget = 5.0;
constexpr double kFieldMapTarget = 1.0;

struct Sample {
  double shown = 0;
  double ready = 0;
  double retrieval = 0;
  double fieldMap = 0;
  double rows = 0;
  double gridBytes = 0;
  double peakBytes = 0;
};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::filesystem::path scratchHome() { return std::filesystem::temp_directory_path() / "vxe-bench-window-home"; }

// Notes the first time the main window is shown.
class ShowWatch : public QObject {
 public:
  explicit ShowWatch(Clock::time_point start) : start_(start) {}
  double shown = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (shown < 0 && event->type() == QEvent::Show && watched->inherits("vxe::MainWindow"))
      shown = secondsSince(start_);
    return false;
  }

 private:
  Clock::time_point start_;
};

// Everything the window can take (painting, resizing, the model's resets)
// done, and the grid painted.
void settle(MainWindow& window) {
  QCoreApplication::processEvents();
  window.gridView()->viewport()->repaint();
  QCoreApplication::processEvents();
}

QAbstractButton* button(QWidget& window, const char* name) {
  auto* found = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
  if (!found) throw std::runtime_error(std::string("no button ") + name);
  return found;
}

// The program as main() builds it, with the company named on its command
// line: start, then the retrieval and the field map.
Sample runProgram(const std::string& company, char* programName) {
  const Clock::time_point start = Clock::now();
  Sample sample;
  int argc = 1;
  char* argv[] = {programName, nullptr};
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Varnley Exporter"));
  ShowWatch watch(start);
  app.installEventFilter(&watch);

  QtSettingsStore settings;
  QtShell shell;
  QtFolders folders;
  SystemClock clock;
  QtSystemInfo systemInfo;
  FolderRunLocks runLocks(std::filesystem::path(settings.location()).parent_path().string());
  ConsoleDialogs dialogs;
  Platform platform{dialogs,
                    settings,
                    shell,
                    folders,
                    clock,
                    systemInfo,
                    runLocks,
                    folders.programFolder(),
                    QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString(),
                    CommandLine::fromArguments({"/QB_COMPANY_PATH=" + company}),
                    true,
                    regionalSettings()};
  qb::QBGlobals& globals = qb::QBGlobals::instance();
  globals.SetDefaultCompanyPath(company);
  QbConnectionMaker connections(globals);
  MainForm form(platform, connections);
  SplashForm splash;
  QtStartupWindows windows;

  Main(form, splash, windows);
  if (form.unloaded() || !windows.mainWindow()) throw std::runtime_error("the start-up ended the program");
  // As main() does: the event loop's first turn runs the first activation.
  QTimer::singleShot(0, [&] {
    {
      const WindowWork work;
      form.Form_Activate();
    }
    sample.ready = secondsSince(start);
    QCoreApplication::quit();
  });
  QApplication::exec();
  sample.shown = watch.shown;
  MainWindow& window = *windows.mainWindow();

  // The whole company in the grid: invoices of any date.
  for (int i = 0; i < form.lstTxn.listCount(); ++i)
    if (form.lstTxn.list(i) == "Invoice") form.lstTxn.setListIndex(i);
  if (form.lstTxn.text() != "Invoice") throw std::runtime_error("no invoice export type");
  form.optFilter.select(1);
  form.dtpFrom.setValue(Date{1990, 1, 1});
  form.dtpTo.setValue(Date{2099, 12, 31});
  form.cboPaidStatus.setListIndex(0);
  settle(window);

  Clock::time_point clicked = Clock::now();
  button(window, "cmdRetrieveTxns")->click();
  settle(window);
  sample.retrieval = secondsSince(clicked);
  sample.rows = form.fg.Rows() - 1;
  sample.gridBytes = static_cast<double>(form.fg.storageBytes());
  if (form.fg.Rows() < 2) throw std::runtime_error("the retrieval found nothing");

  // The dialog opened without waiting, so its OK can be pressed here.
  form.showExportOptions = [&window](ExportOptionsForm& dialog, bool) {
    auto* view = new ExportOptionsDialog(dialog, &window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
  };
  button(window, "cmdSelectFields")->click();
  settle(window);
  clicked = Clock::now();
  {
    const WindowWork work;
    form.OKButton_Click();
  }
  settle(window);
  sample.fieldMap = secondsSince(clicked);
  if (form.fg.Rows() - 1 != sample.rows) throw std::runtime_error("the field map lost rows");

  sample.peakBytes = static_cast<double>(statusKb("VmHWM")) * 1024;
  form.unload();
  return sample;
}

// One sample in a fresh child process.
Sample inChild(const std::string& company, char* programName) {
  return bench::inChildProcess<Sample>([&] { return runProgram(company, programName); });
}

// Reads the file once so that every child finds it in the page cache.
void readThrough(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> buffer(1 << 20);
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
  }
}

std::vector<Sample> gSamples;

std::vector<double> figures(double Sample::*figure) {
  std::vector<double> values;
  for (const Sample& s : gSamples) values.push_back(s.*figure);
  return values;
}

// One benchmark per figure: its median as the time, the spread and the
// target beside it.
void report(benchmark::State& state, double Sample::*figure, double target) {
  const std::vector<double> values = figures(figure);
  const double m = median(values);
  for (auto _ : state) state.SetIterationTime(m);
  state.counters["min_s"] = *std::min_element(values.begin(), values.end());
  state.counters["max_s"] = *std::max_element(values.begin(), values.end());
  if (target > 0) {
    state.counters["target_s"] = target;
    state.counters["met"] = m <= target ? 1 : 0;
  }
  state.counters["rows"] = median(figures(&Sample::rows));
  state.counters["grid_MB"] = median(figures(&Sample::gridBytes)) / 1e6;
  state.counters["peak_MB"] = median(figures(&Sample::peakBytes)) / 1e6;
}

void BM_WindowShown(benchmark::State& state) { report(state, &Sample::shown, kShownTarget); }
void BM_WindowReady(benchmark::State& state) { report(state, &Sample::ready, 0); }
void BM_RetrievalIntoGrid(benchmark::State& state) { report(state, &Sample::retrieval, kRetrievalTarget); }
void BM_FieldMapOK(benchmark::State& state) { report(state, &Sample::fieldMap, kFieldMapTarget); }

BENCHMARK(BM_WindowShown)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowReady)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetrievalIntoGrid)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldMapOK)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    const std::string company = bench::ensureInvoiceCompany();
    std::filesystem::create_directories(scratchHome());
    // The program's settings and user folders go to the scratch home, never
    // to the user's own.
    setenv("HOME", scratchHome().c_str(), 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      unsetenv(variable);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    readThrough(company);
    for (int i = 0; i < repetitions(); ++i) {
      gSamples.push_back(inChild(company, argv[0]));
      const Sample& s = gSamples.back();
      std::fprintf(
          stderr,
          "  run %d: shown %.2f s, ready %.2f s, retrieval %.2f s (%.0f rows, grid %.0f MB), field map %.2f s, "
          "peak %.0f MB\n",
          i + 1, s.shown, s.ready, s.retrieval, s.rows, s.gridBytes / 1e6, s.fieldMap, s.peakBytes / 1e6);
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf(
      "medians of %d runs: window shown %.2f s (target %.1f), retrieval into the grid %.2f s (target %.1f), "
      "field-map OK %.2f s (target %.1f)\n",
      repetitions(), median(figures(&Sample::shown)), kShownTarget, median(figures(&Sample::retrieval)),
      kRetrievalTarget, median(figures(&Sample::fieldMap)), kFieldMapTarget);
  return 0;
}
