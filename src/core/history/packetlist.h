#pragma once

#include "app/procedurereport.h"

#include <QString>
#include <vector>

namespace nz330 {

/// What became of one packet of a procedure.
struct PacketFate {
    enum class Result { Echoed, NoEcho, NotSent };
    /// What the packet carries: a channel packet is the only one with a frequency.
    enum class Kind { Pin, Channel, Parameters, SetFrequency };
    /// "PIN", "Kanał A" .. "Kanał D", "Parametry", "Parametry 2", "Ustaw częstotliwość".
    QString name;
    Result result = Result::NotSent;
    Kind kind = Kind::Parameters;
};

/// Every packet of the procedure a report tells of, in its order, sent or not: the PIN and
/// channel packets of a full write or the set-frequency packet, then every parameter packet
/// the system has.
std::vector<PacketFate> packetFates(const ProcedureReport& report);

/// A packet's name as the report and the history keep it ("Kanał A", "Parametry 2"), in the
/// language of the run.
QString shownPacketName(const QString& name);

} // namespace nz330
