#pragma once
// All-or-nothing writes over any store that can group them: the local
// object store, or a remote one reached through the remote API.
//
//   objstore::TransactionScope transaction(store);
//   if (!transaction.ok()) return false;
//   ... writes ...
//   return transaction.Commit();   // leaving without Commit rolls back
//
// Scopes nest by joining: an inner scope's writes belong to the outermost
// one, and an inner scope left without Commit dooms the whole transaction,
// which the outer Commit then rolls back (and reports false).

namespace objstore {

class Transactional {
 public:
  virtual ~Transactional() = default;
  // Opens a transaction, or joins the one open. False when none can be
  // opened (store failed, or the open one is doomed).
  virtual bool BeginTransaction() = 0;
  // Ends this level; the outermost one makes every write of the transaction
  // durable at once. False when the transaction was doomed or the commit
  // failed: nothing of it was written.
  virtual bool CommitTransaction() = 0;
  // Ends this level undoing the transaction: at once when it is the
  // outermost, else when the outermost ends.
  virtual void RollbackTransaction() = 0;
};

class TransactionScope {
 public:
  explicit TransactionScope(Transactional& store) : store_(store), open_(store.BeginTransaction()) {}
  ~TransactionScope() {
    if (open_) store_.RollbackTransaction();
  }
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

  bool ok() const { return open_; }
  // False when nothing of the transaction was written (also when it never
  // opened, or was committed already).
  bool Commit() {
    if (!open_) return false;
    open_ = false;
    return store_.CommitTransaction();
  }

 private:
  Transactional& store_;
  bool open_;
};

}  // namespace objstore
