#pragma once

#include "model.h"
#include "store_records.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The screenshot mode's demo data: with ZARVEL_SNAPSHOT in the environment the application runs on
// it, never touches the user's data file, answers lookups without the network and captures each
// section of the app page as a picture (the application entry reads the environment).
namespace Zarvel::Snapshot {

inline constexpr qint64 demoAppId = 900000000;
inline constexpr qint64 demoRival1Id = 900000001;
inline constexpr qint64 demoRival2Id = 900000002;

// The demo dataset, built afresh relative to the local day of `now`: the same ranks on every
// call, new keyword ids.
AppData demoData(const QDateTime &now = QDateTime::currentDateTime());
// The store record of the own demo app; absent for any other id.
std::optional<StoreApp> demoStoreApp(qint64 id, const QDateTime &now = QDateTime::currentDateTime());

// The folder where the demo icon is kept: the user's own cache folder, which no other user can
// write into (a shared temporary folder would let anyone plant a link under the fixed name).
QString iconFolder();
// The local path and the file address of the demo icon "zarvel-demo-icon.png" in iconFolder().
QString demoIconPath();
QString demoIconURL();

} // namespace Zarvel::Snapshot
