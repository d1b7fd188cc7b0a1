#pragma once

// Takes over what the application's earlier identities left behind: their preference domains and
// the data folder named after the earlier product.
namespace Zarvel {
class Preferences;
}

namespace Zarvel::LegacyMigration {

// Migrates into `preferences` the first time it is called in a process; later calls, from any
// thread, do nothing.
void run(Preferences &preferences);
// One pass of the migration, whether or not one ran before in this process.
void migrate(Preferences &preferences);

} // namespace Zarvel::LegacyMigration
