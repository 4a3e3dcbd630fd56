#pragma once

namespace gw {

// Hands what was just written in the data folder to the platform's lasting storage. On the
// desktop the file system holds it already and this does nothing; in the browser the folder
// lives in memory over IndexedDB (the page's IDBFS mount) and this starts the copy there, so
// that a reload or a closed tab loses nothing that was written. Writers call it after each
// write that must outlast the page: a settings store commit, an analytics log append.
void persistData();

}  // namespace gw
