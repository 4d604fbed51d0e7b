// The console when the door has no terminal: nothing drawn, no keys.
#include "platform/console.h"
#include "platform/hangup_signal.h"

namespace spelstak {
namespace {

class HeadlessConsole : public Console {
 public:
  void Render(const ScreenModel&) override {}
  std::string ReadKey() override { return {}; }
  int PollFd() const override { return -1; }
  void Bell() override {}
  bool HangupRequested() override { return spelstak::HangupRequested(); }
  void Close() override {}
};

}  // namespace

std::unique_ptr<Console> NewHeadlessConsole() { return std::make_unique<HeadlessConsole>(); }

}  // namespace spelstak
