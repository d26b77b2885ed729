/*
 * Runs parameter writes to the transmitter by handing writePackets a list of deferred senders,
 * each showing its status text and then encoding and sending one packet. writeOnePacket and
 * programParameters both build that list and pass it to programPackets, which disables the window
 * for the whole write. programPackets also turns the echo result into the shown message and the
 * progress position.
 */
#include "app/parameterwrite.h"

#include "link/session.h"
#include "systems/common/parameterset.h"
#include "systems/common/systementry.h"
#include "ui/usersurface.h"

namespace nz330 {

void sendEncoded(Link& link, const QString& statusText, const std::function<Packet()>& encode) {
    link.ui().setStatusText(StatusPanel::Activity, statusText);
    link.sendPacket(encode());
}

Outcome programPackets(ProcedureContext& context, std::vector<std::function<void()>> packets,
                       std::optional<int> progressOnSuccess) {
    UserSurface& ui = context.ui;
    // Disabled before writePackets and enabled again only after it returns, so the installer
    // cannot change fields while packets are still being encoded from them.
    ui.setWindowEnabled(false);
    PacketWrite write;
    write.sessionByte = kOperatorSession;
    write.refusedMessage = kWrongCodeMessage;
    write.packets = std::move(packets);
    write.finish = [&ui, progressOnSuccess](bool everyEarlierEchoed) {
        // A late echo can pass the check after the one that failed: the packet in between was
        // never sent, so the write is not complete.
        if (!everyEarlierEchoed) {
            ui.showMessage(kProgrammingErrorMessage);
            return Outcome::EchoMismatch;
        }
        if (progressOnSuccess)
            ui.setProgress(*progressOnSuccess);
        ui.showMessage(kProgrammedMessage);
        return Outcome::Programmed;
    };
    const Outcome outcome = writePackets(context.link, context.session, write);
    ui.setWindowEnabled(true);
    return outcome;
}

Outcome writeOnePacket(ProcedureContext& context, const QString& statusText,
                       const std::function<Packet()>& encode,
                       std::optional<int> progressOnSuccess) {
    Link& link = context.link;
    // The sender captures link, statusText and encode by reference; that holds because
    // programPackets finishes the whole write before writeOnePacket returns.
    return programPackets(
        context, {[&link, &statusText, &encode] { sendEncoded(link, statusText, encode); }},
        progressOnSuccess);
}

Outcome programParameters(ProcedureContext& context, const ParameterSet& parameters,
                          const SystemEntry& system) {
    std::vector<std::function<void()>> packets;
    // One sender per status text, with index i pairing programStatusTexts[i] with
    // parameters.packets().at(i). With three texts, three senders use packets 0, 1 and 2. at()
    // throws std::out_of_range if the set has fewer packets than texts.
    for (size_t packet = 0; packet < system.programStatusTexts.size(); ++packet)
        packets.push_back([&link = context.link, &parameters, &system, packet] {
            // packets() is called inside the encoder, so a packet is built from the fields only
            // when its turn comes, not when the list is made.
            sendEncoded(link, system.programStatusTexts[packet],
                        [&parameters, packet] { return parameters.packets().at(packet); });
        });
    return programPackets(context, std::move(packets), system.progressOnSuccess);
}

} // namespace nz330
