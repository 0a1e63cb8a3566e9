// A prepared SQLite statement with named parameters; reset after each use.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace objstore {

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }

  // Binds by name (":oid"); a name the statement does not use is skipped, so
  // one set of bindings serves every variant of a query.
  void Bind(const char* name, std::int64_t value);
  void Bind(const char* name, std::string_view text);
  void BindBlob(const char* name, std::string_view bytes);
  // Binds a value read from another statement's column (a stored sort key).
  void Bind(const char* name, sqlite3_value* value);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Clears bindings and rewinds; call before reusing the statement.
  void Reset();

  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::span<const std::uint8_t> Blob(int column) const;
  std::string_view Text(int column) const;
  sqlite3_value* Value(int column) const { return sqlite3_column_value(stmt_, column); }

 private:
  int Index(const char* name) const { return sqlite3_bind_parameter_index(stmt_, name); }
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace objstore

namespace objstore {

// One use of a cached statement: resets it when the use ends, so that no
// read transaction stays open between calls and other processes' writes are
// seen at the next read.
class StatementUse {
 public:
  explicit StatementUse(Statement& statement) : statement_(statement) {}
  ~StatementUse() { statement_.Reset(); }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  Statement* operator->() const { return &statement_; }
  Statement& operator*() const { return statement_; }

 private:
  Statement& statement_;
};

// A write transaction (BEGIN IMMEDIATE) rolled back unless committed. Inside
// a transaction already open it is a savepoint: committing it keeps its
// writes in the open transaction, leaving it undoes them alone.
class Transaction {
 public:
  explicit Transaction(sqlite3* db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool ok() const { return open_; }
  bool Commit();

 private:
  sqlite3* db_;
  bool nested_;
  bool open_ = false;
};

}  // namespace objstore
