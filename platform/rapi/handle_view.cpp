#include "platform/rapi/handle_view.h"

#include <algorithm>
#include <utility>

namespace rapi {

CEOID HandleView::Seeked(SeekResult result, DWORD& error) {
  waiting_.clear();
  endWaiting_ = false;
  walking_ = false;
  batch_ = 1;  // a walk from here starts small again
  if (result.entries.empty()) {
    current_.reset();
    error = result.error;
    return 0;
  }
  current_ = std::move(result.entries.front());
  error = ERROR_SUCCESS;
  return current_->oid;
}

CEOID HandleView::Walked(const objstore::PropVal& value, DWORD seekType, SeekResult result,
                         DWORD& error) {
  if (seekType == CEDB_SEEK_VALUEFIRSTEQUAL) batch_ = 1;
  walkValue_ = value;
  waiting_.clear();
  current_.reset();
  const DWORD lastError = result.error;
  Queue(std::move(result));
  // The first record that came (or the end) is the caller's new position.
  const auto oid = NextWaiting(value, error);
  if (!oid) error = lastError;  // an answer with neither records nor an end
  return oid.value_or(0);
}

void HandleView::Queue(SeekResult result) {
  // A walk starts small and reads further ahead the longer it goes on.
  batch_ = std::min<std::uint16_t>(2 * batch_, kMaxSeekBatch);
  walking_ = true;
  waiting_.insert(waiting_.end(), std::make_move_iterator(result.entries.begin()),
                  std::make_move_iterator(result.entries.end()));
  endWaiting_ = result.ended != 0;
  endError_ = result.error;
}

bool HandleView::WantsReadAhead() const {
  constexpr std::uint16_t kReadAheadFrom = 64;
  return walking_ && !endWaiting_ && !readAheadSent_ && batch_ >= kReadAheadFrom;
}

void HandleView::ReadAheadArrived(SeekResult result) {
  readAheadSent_ = false;
  Queue(std::move(result));
}

std::optional<CEOID> HandleView::NextWaiting(const objstore::PropVal& value, DWORD& error) {
  if (!Ahead() || !(value == walkValue_) || (waiting_.empty() && !endWaiting_)) return std::nullopt;
  if (waiting_.empty()) {  // the walk's end
    endWaiting_ = false;
    walking_ = false;
    current_.reset();
    error = endError_;
    return 0;
  }
  current_ = std::move(waiting_.front());
  waiting_.pop_front();
  error = ERROR_SUCCESS;
  return current_->oid;
}

const SeekEntry* HandleView::CarriedCurrent() const {
  return current_ && current_->carried ? &*current_ : nullptr;
}

void HandleView::Forget() {
  walking_ = false;
  if (current_) {
    current_->carried = 0;
    current_->props.clear();
  }
}

}  // namespace rapi
