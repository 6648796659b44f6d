// The tables of the store, and the steps that bring a database of any earlier version up to date.
#pragma once

namespace vindolo::service {

class Database;

/// Throws for a database written by a newer version of the service.
void migrate(Database &db);

} // namespace vindolo::service
