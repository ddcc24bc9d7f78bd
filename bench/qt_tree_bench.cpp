// Loading the largest header of the first-load benchmark into the Qt front end's real tree widget
// and generating from it into its real output editor, with drawing suspended as the window suspends
// it. Run with QT_QPA_PLATFORM=offscreen where there is no display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/qt/plain_text_output_area.h"
#include "app/qt/tree_widget_binding_tree.h"
#include "bench/bench_sizes.h"
#include "bench/process_usage.h"
#include "bench/synthetic_header.h"
#include "bench/tag_capture.h"
#include "classic/exuberant_ctags.h"
#include "classic/registration_generator.h"
#include "classic/tag_reader.h"
#include "tree/drawing_suspended.h"

namespace tolvane {
namespace {

struct Window {
  QTreeWidget treeWidget;
  QPlainTextEdit editor;
  TreeWidgetBindingTree tree{&treeWidget};
  PlainTextOutputArea output{&editor};
  std::string headerPath;
  std::string tags;
};

// Times |work| in processor time of this process and its children, the drawing it
// leaves pending included.
template <typename Work>
void Timed(benchmark::State& state, Work work) {
  for (auto _ : state) {
    double before = CpuSecondsWithChildren();
    work();
    QApplication::processEvents();
    state.SetIterationTime(CpuSecondsWithChildren() - before);
  }
}

int Main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  Window window;
  TreeWidgetBindingTree::Configure(&window.treeWidget);
  PlainTextOutputArea::Configure(&window.editor);
  window.treeWidget.show();
  window.editor.show();

  // The largest header a user was seen to load.
  int classes =
      *std::max_element(std::begin(kFirstLoadClassCounts), std::end(kFirstLoadClassCounts));
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "tolvane-qt-bench";
  std::filesystem::create_directories(folder);
  window.headerPath = (folder / "synthetic.h").string();
  SaveText(window.headerPath, MakeSyntheticHeader(classes).text);
  window.tags = CaptureTags(window.headerPath);
  std::string suffix = "/classes:" + std::to_string(classes);

  // Each run takes seconds: a few runs are enough.
  auto configure = [](benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
  };
  configure(benchmark::RegisterBenchmark(
      ("qt_whole_load" + suffix).c_str(), [&](benchmark::State& state) {
        Timed(state, [&] { Load(window.tree, ExuberantCtagsPath(), window.headerPath); });
      }));
  // ReadTags empties the tree first, as Load does; drawing is suspended as Load suspends it.
  configure(
      benchmark::RegisterBenchmark(("qt_own_load" + suffix).c_str(), [&](benchmark::State& state) {
        Timed(state, [&] {
          DrawingSuspended<BindingTree> suspended(window.tree);
          ReadTags(window.tree, window.tags);
        });
      }));
  configure(
      benchmark::RegisterBenchmark(("qt_generate" + suffix).c_str(), [&](benchmark::State& state) {
        // LF line ends, as the window writes them: the editor would take CR LF as two.
        Timed(state, [&] { GenerateRegistration(window.tree, window.output, "\n"); });
      }));
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) { return tolvane::Main(argc, argv); }
