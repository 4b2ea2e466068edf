// A paste of a million characters into a name box: the limit alone, on
// texts whose characters group in each of the ways it must follow, and the
// whole paste (Ctrl+V) into the main menu's box on the real Qt adapter
// (offscreen platform), clipboard to cut text. Each should take well under 50 ms.
//
//   name_paste_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <string>

#include "app/game_behaviours.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/screen_window.h"
#include "ui/runtime.h"
#include "ui/text_limit.h"

namespace {

constexpr std::size_t kMillion = 1'000'000;

std::string times(const std::string& s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t k = 0; k < n; ++k) out += s;
  return out;
}

// The paste of `piece` a million times into "abc|def" at the bar.
void limitEdit(benchmark::State& state, const std::string& piece) {
  const std::string before = "abcdef";
  const std::string after = "abc" + times(piece, kMillion) + "def";
  for (auto _ : state) {
    auto edit = zorvane::ui::limitEdit(before, after, after.size() - 3, 8);
    benchmark::DoNotOptimize(edit);
  }
}
BENCHMARK_CAPTURE(limitEdit, letters, std::string("x"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limitEdit, emoji, std::string("\xF0\x9F\x90\x9E"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limitEdit, flag_halves, std::string("\xF0\x9F\x87\xA9"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limitEdit, accents, std::string("\xCC\x81"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(limitEdit, joined_emoji, std::string("\xF0\x9F\x91\xA9\xE2\x80\x8D"))
    ->Unit(benchmark::kMillisecond);

// The user's paste, from the clipboard to the box's new text, on the main menu.
void pasteIntoMenu(benchmark::State& state) {
  using namespace zorvane;
  ui::qt::QtPlatform platform;
  const ui::Behaviours behaviours = app::gameBehaviours(1);
  ui::Runtime rt(platform, behaviours);
  platform.attach(rt);
  rt.start(ui::ScreenId::Welcome);
  auto* box = qobject_cast<QLineEdit*>(platform.window(ui::ScreenId::Welcome)->widgetFor("Text1"));
  QApplication::clipboard()->setText(QString(static_cast<qsizetype>(kMillion), QChar(u'x')));
  for (auto _ : state) {
    state.PauseTiming();
    box->setText("abc");
    state.ResumeTiming();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &paste);
    if (box->text() != "abcxxxxx") state.SkipWithError("the paste was not cut to eight characters");
  }
}
BENCHMARK(pasteIntoMenu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
