#pragma once
// Noticing a peer whose machine vanished without closing the connection (cable pulled,
// laptop asleep): no packet ever says so, only the socket's own time-outs do. A peer that is
// there but slow to move is never cut off: its machine answers the probes.

#include <QtGlobal>

// After this long without a packet the connection is probed, every `interval` seconds,
// `sond` times at most.
inline constexpr int hlidani_klid = 10;
inline constexpr int hlidani_interval = 5;
inline constexpr int hlidani_sond = 4;
// Data sent and not acknowledged for this long ends the connection, and so do probes left
// unanswered for as long.
inline constexpr int hlidani_odezva_ms = 30000;

// Sets both on a connected TCP socket's descriptor; false when the system refused one.
bool hlidej_spojeni(qintptr deskriptor);
