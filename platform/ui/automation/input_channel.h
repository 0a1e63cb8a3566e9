#pragma once
// The hand-off between a driver thread (a test, a script) and the
// user-interface thread that runs a program. Exactly one of them runs at a
// time:
//  - the driver starts the program (Start), then hands it one input at a
//    time (Run);
//  - the UI thread runs the input, then every message it posted, and parks
//    again in WaitAndRun as soon as its current loop (the main loop or a
//    nested modal one) has nothing left to do. Only then does Run return.
// An input that opens a modal dialog therefore returns while the dialog's
// loop waits, and the next input goes to that loop. Between inputs the driver
// may read the model without locks; the same inputs always give the same
// events.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace ui {

class InputChannel {
 public:
  using Input = std::function<void()>;
  enum class Outcome {
    kIdle,      // the program waits for input
    kEnded,     // the program returned
    kTimedOut,  // the program did not come back within the limit
  };

  // `limit`: how long Start, Run and Close wait for the program; zero for ever.
  explicit InputChannel(std::chrono::milliseconds limit = {});
  // Closes the channel and waits for the program without limit.
  ~InputChannel();

  InputChannel(const InputChannel&) = delete;
  InputChannel& operator=(const InputChannel&) = delete;

  // Driver: runs `program` on a new user-interface thread.
  // REQUIRES: not started before.
  Outcome Start(std::function<int()> program);
  // Driver: runs `input` on the user-interface thread. kEnded, without
  // running it, when the program has ended. The input is copied onto the UI
  // thread, so it may still run after Run returned (blocked in a nested loop):
  // it must capture by value what it touches after such a point.
  Outcome Run(Input input);
  // Driver: from now on WaitAndRun returns false, so every loop ends, and the
  // program returns; waits for that.
  Outcome Close();
  bool ended() const;
  // The program's return value, once ended.
  int exit_code() const;

  // User-interface thread: parks until an input comes and runs it (true), or
  // until the channel closes (false).
  bool WaitAndRun();

 private:
  enum class State { kNotStarted, kRunning, kWaiting, kEnded };
  Outcome AwaitIdle(std::unique_lock<std::mutex>& lock);

  const std::chrono::milliseconds limit_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::kNotStarted;
  Input pending_;
  bool has_pending_ = false;
  bool closing_ = false;
  int exit_code_ = 0;
  std::thread thread_;
};

}  // namespace ui
