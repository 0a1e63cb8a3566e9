#pragma once
// The outcome of an automation step: ok, or what was expected and what was
// found instead. Comparable and printable, so a test can write
// EXPECT_EQ(run.Click(1), ui::Status::Ok()) and see the reason on failure.

#include <ostream>
#include <string>

namespace ui {

class Status {
 public:
  static Status Ok() { return Status(); }
  static Status Failed(std::string expected, std::string found) {
    Status status;
    status.ok_ = false;
    status.expected_ = std::move(expected);
    status.found_ = std::move(found);
    return status;
  }

  bool ok() const { return ok_; }
  const std::string& expected() const { return expected_; }
  const std::string& found() const { return found_; }
  // "ok", or "expected <expected>, found <found>".
  std::string message() const { return ok_ ? "ok" : "expected " + expected_ + ", found " + found_; }

  bool operator==(const Status&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Status& status) {
    return out << status.message();
  }

 private:
  Status() = default;
  bool ok_ = true;
  std::string expected_;
  std::string found_;
};

}  // namespace ui
