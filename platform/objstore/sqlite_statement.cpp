/*
 * Wraps SQLite statements and transactions in objects whose destructors finish what is left open.
 * A Statement is prepared once, then goes through binding, Step, column reads and Reset for each
 * use. A Transaction opens in its constructor and is undone by its destructor unless Commit
 * succeeded.
 */
#include "platform/objstore/sqlite_statement.h"

namespace objstore {

Statement::Statement(sqlite3* db, std::string_view sql) {
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &stmt_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Bind(const char* name, std::int64_t value) {
  // SQLite numbers parameters from 1, so index 0 means the name is not in this statement.
  if (int i = Index(name)) sqlite3_bind_int64(stmt_, i, value);
}

void Statement::Bind(const char* name, std::string_view text) {
  if (int i = Index(name))
    sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::BindBlob(const char* name, std::string_view bytes) {
  if (int i = Index(name))
    sqlite3_bind_blob(stmt_, i, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

void Statement::Bind(const char* name, sqlite3_value* value) {
  if (int i = Index(name)) sqlite3_bind_value(stmt_, i, value);
}

int Statement::Step() { return sqlite3_step(stmt_); }

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps bindings, so without this a parameter left unbound next time would reuse
  // the old value.
  sqlite3_clear_bindings(stmt_);
}

std::span<const std::uint8_t> Statement::Blob(int column) const {
  const void* data = sqlite3_column_blob(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  return {static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)};
}

std::string_view Statement::Text(int column) const {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // An SQL NULL gives a null pointer and size 0, read here as empty text.
  return {data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

}  // namespace objstore

namespace objstore {

namespace {

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

// Autocommit is off inside an open transaction, where SQLite refuses a second BEGIN.
Transaction::Transaction(sqlite3* db) : db_(db), nested_(sqlite3_get_autocommit(db) == 0) {
  open_ = Exec(db_, nested_ ? "SAVEPOINT one_write" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  // ROLLBACK TO undoes the writes but keeps the savepoint, so RELEASE must then remove it.
  if (open_) Exec(db_, nested_ ? "ROLLBACK TO one_write; RELEASE one_write" : "ROLLBACK");
}

bool Transaction::Commit() {
  if (!open_ || !Exec(db_, nested_ ? "RELEASE one_write" : "COMMIT")) return false;
  open_ = false;
  return true;
}

}  // namespace objstore
