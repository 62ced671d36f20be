/*
 * Names three lookups of statusBoxService, one for each service type, so that callers need not
 * write the template call themselves.
 */
#include "state/Stores.h"

#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"

namespace seishun {

DataSaver_Loader& saveStore(const eng::World& world) { return statusBoxService<DataSaver_Loader>(world); }
BiggestSave& recordsStore(const eng::World& world) { return statusBoxService<BiggestSave>(world); }
TitleMusic& titleMusic(const eng::World& world) { return statusBoxService<TitleMusic>(world); }

} // namespace seishun
