/*
 * Passes control between a driver and a program's thread with one mutex, one condition variable
 * and a state. Run stores an input and wakes the program's thread, which takes it in WaitAndRun;
 * the driver sleeps in AwaitIdle until that thread waits again or has ended.
 */
#include "platform/ui/automation/input_channel.h"

namespace ui {

InputChannel::InputChannel(std::chrono::milliseconds limit) : limit_(limit) {}

InputChannel::~InputChannel() {
  {
    std::unique_lock lock(mutex_);
    closing_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return state_ != State::kRunning && state_ != State::kWaiting; });
  }
  if (thread_.joinable()) thread_.join();
}

InputChannel::Outcome InputChannel::Start(std::function<int()> program) {
  std::unique_lock lock(mutex_);
  state_ = State::kRunning;
  thread_ = std::thread([this, program = std::move(program)] {
    const int exit_code = program();
    std::lock_guard ended_lock(mutex_);
    exit_code_ = exit_code;
    state_ = State::kEnded;
    changed_.notify_all();
  });
  return AwaitIdle(lock);
}

InputChannel::Outcome InputChannel::Run(Input input) {
  std::unique_lock lock(mutex_);
  if (state_ != State::kWaiting) return Outcome::kEnded;
  pending_ = std::move(input);
  has_pending_ = true;
  changed_.notify_all();
  return AwaitIdle(lock);
}

InputChannel::Outcome InputChannel::Close() {
  std::unique_lock lock(mutex_);
  closing_ = true;
  changed_.notify_all();
  if (state_ == State::kNotStarted) return Outcome::kEnded;
  const Outcome outcome = AwaitIdle(lock);
  lock.unlock();
  // After a timeout the thread is still busy, and joining it would block past the limit.
  if (outcome == Outcome::kEnded && thread_.joinable()) thread_.join();
  return outcome;
}

bool InputChannel::ended() const {
  std::lock_guard lock(mutex_);
  return state_ == State::kEnded;
}

int InputChannel::exit_code() const {
  std::lock_guard lock(mutex_);
  return exit_code_;
}

bool InputChannel::WaitAndRun() {
  std::unique_lock lock(mutex_);
  if (closing_) return false;
  state_ = State::kWaiting;
  changed_.notify_all();
  changed_.wait(lock, [this] { return has_pending_ || closing_; });
  state_ = State::kRunning;
  // An input handed over before the close is still run; the next call then returns false.
  if (!has_pending_) return false;
  Input input = std::move(pending_);
  has_pending_ = false;
  // The input may open a nested loop that calls WaitAndRun again, which needs this mutex.
  lock.unlock();
  input();
  return true;
}

InputChannel::Outcome InputChannel::AwaitIdle(std::unique_lock<std::mutex>& lock) {
  auto idle = [this] {
    // Just after Run stores an input the state is still kWaiting; without the has_pending_ test
    // Run would return before the input ran.
    return state_ == State::kEnded || (state_ == State::kWaiting && !has_pending_ && !closing_);
  };
  if (limit_.count() == 0) {
    changed_.wait(lock, idle);
  } else if (!changed_.wait_for(lock, limit_, idle)) {
    return Outcome::kTimedOut;
  }
  return state_ == State::kEnded ? Outcome::kEnded : Outcome::kIdle;
}

}  // namespace ui
