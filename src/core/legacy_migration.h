#pragma once

// Takes over what the application's earlier identities left behind: their preference domains and
// the data folder named after the earlier product.
namespace Zarvel::LegacyMigration {

// Migrates the first time it is called in a process; later calls, from any thread, do nothing.
void run();
// One pass of the migration, whether or not one ran before in this process.
void migrate();

} // namespace Zarvel::LegacyMigration
