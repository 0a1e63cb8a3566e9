// Start-up of a window-model program with the Qt backend, off-screen, against
// a bare Qt Widgets program in the same run: each run is a child process
// (this program again) that starts, shows a window of the same size, draws it
// into a PNG and ends. Reports time per start-up and the children's peak
// memory, with their ratios.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "platform/ui/frame.h"
#include "platform/ui/qt/qt_run.h"
#include "platform/ui/resource_library.h"
#include "platform/ui/window_system.h"

namespace {

constexpr int kOverviewForm = 135;
constexpr int kMainMenu = 128;
const std::filesystem::path kImage = std::filesystem::temp_directory_path() / "ui_qt_bench.png";

int BareChild(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(271, 320);
  window.show();
  QCoreApplication::processEvents();
  return window.grab().save(QString::fromStdString(kImage.string()), "PNG") ? 0 : 1;
}

int TalveroChild() {
  ui::ResourceChain chain;
  std::string error;
  auto library = ui::ResourceLibrary::Load(chain, TALVERO_RES_PATH, &error);
  if (!library) return 1;
  const auto program = [](ui::WindowSystem& system) {
    ui::Frame frame(system);
    frame.Create(u"Talvero", kMainMenu, kMainMenu, 271, 320);
    frame.SetView(std::make_unique<ui::FormView>(system, kOverviewForm), nullptr);
    frame.Show(true);
    return system.Run();
  };
  return ui::qt::RunWithQt(chain, program, {.name = "ui_qt_bench", .screenshot = kImage},
                           std::cerr);
}

// Peak resident memory of the children, in KiB, by kind.
std::map<std::string, long> peak_kib;

// Runs this program as child `kind`; false when it failed.
bool RunChild(const std::string& kind) {
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "ui_qt_bench", "--child", kind.c_str(), "-platform", "offscreen",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return false;
  peak_kib[kind] = std::max(peak_kib[kind], usage.ru_maxrss);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartUp(benchmark::State& state, const std::string& kind) {
  for (auto _ : state) {
    if (!RunChild(kind)) {
      state.SkipWithError("the child program failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["peak_KiB"] = static_cast<double>(peak_kib[kind]);
}

void TalveroStartUp(benchmark::State& state) { StartUp(state, "talvero"); }
void BareQtStartUp(benchmark::State& state) { StartUp(state, "bare"); }
BENCHMARK(TalveroStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareQtStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--child") {
    if (std::string(argv[2]) == "bare") {
      int qt_argc = argc - 2;
      return BareChild(qt_argc, argv + 2);
    }
    return TalveroChild();
  }
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter({bench::RatioReporter::Pair{"TalveroStartUp/real_time", "BareQtStartUp/real_time"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  if (peak_kib["bare"] > 0) {
    std::printf("peak memory: TalveroStartUp %ld KiB, BareQtStartUp %ld KiB, ratio %.2f\n",
                peak_kib["talvero"], peak_kib["bare"],
                static_cast<double>(peak_kib["talvero"]) / peak_kib["bare"]);
  }
  std::filesystem::remove(kImage);
  benchmark::Shutdown();
  return 0;
}
