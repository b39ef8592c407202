// PieceMeshes: the channel meshes of the pieces, built once on first use and shared afterwards.

#include "content/meshes/PieceMeshes.h"

#include <array>
#include <string>

#include "content/meshes/ChannelBuilder.h"
#include "content/meshes/ConnectorSlots.h"
#include "content/meshes/PieceBase.h"
#include "content/meshes/PieceDecorations.h"
#include "content/meshes/WatermillWheel.h"

namespace content::meshes {

namespace {

// Assembles a channel mesh in one builder: the body first, then the fittings that mark special
// pieces, then the base beneath. The look alone steers every choice, through small predicates for
// palette, body shape and base. Finished meshes are kept in function-local statics, so callers
// asking for the same look share one object, while BuildChannel makes a new one on every call.
bool IsFixed(PieceLook look) {
    return look == PieceLook::StraightFixed || look == PieceLook::CornerFixed ||
           look == PieceLook::TeeFixed;
}

bool IsBorder(PieceLook look) {
    return look == PieceLook::Source || look == PieceLook::Exit;
}

bool IsCorner(PieceLook look) {
    return look == PieceLook::Corner || look == PieceLook::CornerFixed;
}

// Plain straights, corners, tees and the scenery channel fall to the default and gain nothing.
void AddFittings(PieceLook look, MeshBuilder& builder) {
    switch (look) {
        case PieceLook::Watermill:
            PieceDecorations::AddWatermillFrame(builder);
            break;
        case PieceLook::Screw:
            PieceDecorations::AddScrew(builder);
            break;
        case PieceLook::Geyser:
            PieceDecorations::AddGeyserSpout(builder);
            break;
        case PieceLook::Source:
            PieceDecorations::AddSourceHead(builder);
            break;
        case PieceLook::Exit:
            PieceDecorations::AddExitSluice(builder);
            break;
        default:
            break;
    }
}

// Pieces that turn stand on a turntable; fixed pieces and the ring's source and exit, which
// never turn either, on a plinth. The scenery's channels lie in the grass.
void AddBase(PieceLook look, MeshBuilder& builder) {
    if (look == PieceLook::SceneryChannel)
        return;
    // The plinth takes the slate floor colour even under the source and exit, whose channel bodies
    // are sandstone because BuildChannel tests IsFixed alone.
    if (IsFixed(look) || IsBorder(look))
        PieceBase::AddPlinth(builder, ChannelPalette::Slate().floor);
    else
        PieceBase::AddTurntable(builder);
}

}  // namespace

std::shared_ptr<engine::Mesh> PieceMeshes::BuildChannel(PieceLook look) {
    MeshBuilder builder(std::string("Channel_") + PieceLookName(look));
    ChannelBuilder channel(builder,
                           IsFixed(look) ? ChannelPalette::Slate() : ChannelPalette::Sandstone());
    // Only the bend needs its own path; straight looks also go through AddJunction, told apart by
    // their open slots.
    if (IsCorner(look)) {
        channel.AddCorner();
    } else {
        channel.AddJunction(OpenSlotsOf(look));
    }
    AddFittings(look, builder);
    AddBase(look, builder);
    return builder.Finish();
}

std::shared_ptr<engine::Mesh> PieceMeshes::Channel(PieceLook look) {
    // The first call builds all twelve looks, whichever was asked for, and C++ runs this
    // initialiser once even with several threads. Slots are indexed by enum value, so
    // kAllPieceLooks must list each enumerator once, with values running from 0 to 11.
    static const auto cache = [] {
        std::array<std::shared_ptr<engine::Mesh>, kAllPieceLooks.size()> meshes;
        for (const PieceLook each : kAllPieceLooks) {
            meshes[static_cast<std::size_t>(each)] = BuildChannel(each);
        }
        return meshes;
    }();
    // A value past the last look throws std::out_of_range here.
    return cache.at(static_cast<std::size_t>(look));
}

std::shared_ptr<engine::Mesh> PieceMeshes::Wheel() {
    static const auto wheel = WatermillWheel::Build();
    return wheel;
}

}  // namespace content::meshes
