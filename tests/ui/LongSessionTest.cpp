// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include <malloc.h>

#include <QCoreApplication>
#include <QStringList>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "tests/ui/WindowFixture.h"

// GCC names AddressSanitizer with a macro, Clang as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define ORVANTEL_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANTEL_ADDRESS_SANITIZER
#endif
#endif

#if defined(ORVANTEL_ADDRESS_SANITIZER)
// From the sanitizer runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace orvantel::test {
namespace {

// Bytes handed out by malloc and not yet freed. AddressSanitizer brings its
// own allocator, which glibc's counters do not see; under valgrind they read
// zero, and memcheck's leak report stands in for the bound.
std::size_t HeapInUse() {
#if defined(ORVANTEL_ADDRESS_SANITIZER)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// glibc counts the freed chunks parked in its per-thread cache as in use, up to
// seven of every small size: far more than the bound. ctest runs the session
// with that cache off.
bool HeapReadingIsExact() {
#if defined(ORVANTEL_ADDRESS_SANITIZER)
  return true;
#else
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  return tunables != nullptr &&
         std::string_view(tunables).find("glibc.malloc.tcache_count=0") != std::string_view::npos;
#endif
}

enum class Answer { kResult, kBox };

// One press of "Calcular": the field texts and the result line's text or the box's.
struct Command {
  FieldTexts fields;
  Answer answer;
  std::string_view text;
};

// Results and every failure the fields can hold, in an order where boxes follow
// results and other boxes alike: a result, a box, the next box, and so on.
std::vector<Command> SessionCommands() {
  const std::vector<FailureCase> failures = FailuresTheWindowCanHold();
  std::vector<Command> commands;
  for (std::size_t i = 0; i < failures.size(); ++i) {
    const JourneyCase& result = kJourneyCases[i % std::size(kJourneyCases)];
    const FailureCase& next = failures[(i + 1) % failures.size()];
    commands.push_back({result.fields, Answer::kResult, result.result});
    commands.push_back({failures[i].fields, Answer::kBox, failures[i].box});
    commands.push_back({next.fields, Answer::kBox, next.box});
  }
  return commands;
}

constexpr int kSessionLength = 10'000;
// A heap reading every so many commands, printed as the session's curve.
constexpr int kReadingEvery = 1'000;
// Qt's font, glyph and style caches fill up over the first thousands of
// commands, later on some Qt versions than on others. From half way on they
// have settled, yet on Qt 6.8 the heap still grows by about a byte a
// command. What the second half may add allows for that:
// glibc's smallest chunk is 32 bytes, so keeping even one allocation every ten
// commands goes past it.
constexpr int kSettled = kSessionLength / 2;
constexpr std::size_t kGrowthBound = (kSessionLength - kSettled) * 32 / 10;

// The offscreen platform warns once for every box it shows.
QtMessageHandler previousHandler = nullptr;
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message == "This plugin does not support propagateSizeHints()") return;
  previousHandler(type, context, message);
}

class LongSession : public WindowTest {
 protected:
  void SetUp() override {
    previousHandler = qInstallMessageHandler(DropSizeHintWarnings);
    WindowTest::SetUp();
  }
  void TearDown() override { qInstallMessageHandler(previousHandler); }

  // Fills the fields, clicks "Calcular" and checks the answer; a box is closed
  // from inside its own event loop, as the window runs it.
  void Run(const Command& command) {
    Fill(command.fields);
    const FieldTexts& f = command.fields;
    const QStringList texts = {Utf8(f.a), Utf8(f.b), Utf8(f.xa), Utf8(f.xb), Utf8(f.p)};
    ASSERT_EQ(Texts().mid(0, 5), texts);
    const QStringList before = Texts();
    std::vector<SeenBox> boxes;
    {
      BoxCatcher catcher;
      QTest::mouseClick(Button(), Qt::LeftButton);
      boxes = catcher.Boxes();
    }
    // Back in the main loop, as after any click: posted events and deferred
    // deletions are handled before the next command.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QString text = Utf8(command.text);
    if (command.answer == Answer::kResult) {
      ASSERT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
      ASSERT_EQ(Field("edres")->text(), text);
    } else {
      ASSERT_EQ(boxes.size(), 1u) << command.text;
      ASSERT_EQ(boxes.front().text, text);
      ASSERT_EQ(Texts(), before) << command.text;
    }
  }
};

TEST_F(LongSession, TenThousandCommandsKeepAnsweringAndTheHeapSettles) {
  const std::vector<Command> commands = SessionCommands();
  std::vector<std::size_t> readings;
  for (int i = 0; i < kSessionLength; ++i) {
    if (i % kReadingEvery == 0) readings.push_back(HeapInUse());
    const Command& command = commands[i % commands.size()];
    SCOPED_TRACE(testing::Message() << "command " << i);
    Run(command);
    if (HasFatalFailure()) return;
  }
  readings.push_back(HeapInUse());
  std::cout << "heap in use every " << kReadingEvery << " commands, in bytes:";
  for (const std::size_t reading : readings) std::cout << ' ' << reading;
  std::cout << '\n';
  if (HeapReadingIsExact()) {
    const std::size_t settled = readings[kSettled / kReadingEvery];
    EXPECT_LE(readings.back(), settled + kGrowthBound)
        << "grew over the last " << kSessionLength - kSettled << " commands";
  } else {
    std::cout << "not bounded: set GLIBC_TUNABLES=glibc.malloc.tcache_count=0\n";
  }

  // Still a working window.
  Run({{.a = "2", .b = "3", .p = "2"}, Answer::kResult, "4X² + 12X.Y + 9Y²"});
  EXPECT_TRUE(form_.isActiveWindow());
}

}  // namespace
}  // namespace orvantel::test
