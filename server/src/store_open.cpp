// Picks the store implementation from the --db address.
#include <stdexcept>

#include "postgres_store.h"
#include "sqlite_store.h"
#include "store.h"

std::unique_ptr<Store> OpenStore(const std::string& address) {
  const std::string sqlitePrefix = "sqlite:";
  // rfind at position 0 is a starts-with test; what follows "sqlite:" is the file path, relative
  // to the working folder unless absolute.
  if (address.rfind(sqlitePrefix, 0) == 0) {
    return std::make_unique<SqliteStore>(address.substr(sqlitePrefix.size()));
  }
  if (address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0) {
    // The whole address, scheme included, goes to PostgresStore.
    return std::make_unique<PostgresStore>(address);
  }
  // Any other address throws and names what was given, for the startup error.
  throw std::runtime_error("--db takes sqlite:FILE or postgresql://...; got \"" + address + "\"");
}
