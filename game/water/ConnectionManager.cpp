// ConnectionManager: the water network of one level.

#include "game/water/ConnectionManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/audio/SoundManager.h"
#include "game/board/AbstractShape.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneController.h"
#include "game/water/AfterRotateDust.h"
#include "game/water/ConnectorGrid.h"
#include "game/water/ModuleConnector.h"
#include "game/water/WaterFilling.h"
#include "game/water/WaterMeshAnim.h"

namespace aqueduct {

namespace {

using ConnectorList = ConnectionManager::ConnectorList;

// Keeps the level's water as a state on each connector plus path, the list of connectors the water
// has reached. InitConnections gathers the connectors and groups them by piece; it has to run
// before the sky clears and the source is opened. Filled surfaces then report back through
// OnConnectorFilled, which carries the water over a joint or lets it fall from an open end. A turn
// cuts the network when it starts, by a new path search and BrakeChain, and joins it again when it
// ends, in StartWater.
AbstractShape* PieceOf(const ModuleConnector* connector) {
    return connector ? connector->gameObject().GetComponentInParent<AbstractShape>() : nullptr;
}

WaterFilling* FillingOf(const ModuleConnector* connector) {
    return connector ? connector->waterFilling.get() : nullptr;
}

void PlaySound(AudioClipEnum clip) {
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(clip);
}

// Raises an event only when someone listens, as every event of the water network is.
template <class... Args>
void Raise(engine::Event<Args...>& event, Args... args) {
    if (event.HasSubscribers())
        event.Invoke(args...);
}

// Exact equality of the three coordinates, with 0 and -0 alike, for grouping the connectors
// by the position of their piece.
struct PositionKeyHash {
    std::size_t operator()(const glm::vec3& p) const {
        const std::hash<float> h;
        // Adding 0.0f turns -0 into 0. The two compare equal, so they must hash alike, or the
        // connectors of one piece could land in two groups.
        return h(p.x + 0.0f) ^ (h(p.y + 0.0f) * 31) ^ (h(p.z + 0.0f) * 1031);
    }
};

}  // namespace

// ---- Life cycle -------------------------------------------------------------------------------

ConnectionManager::ConnectionManager() {
    // Event lines carry the board cell of the piece the event is about.
    auto writeCell = [this](nlohmann::ordered_json& line) {
        // Reads loggedConnector_ when the line is written, so that field must be set before the
        // event is raised.
        if (AbstractShape* piece = PieceOf(loggedConnector_.get()))
            line["cell"] = piece->CellIndex();
    };
    WaterFallTurnedOnEvent.SetLogExtra(writeCell);
    WaterFallTurnOffEvent.SetLogExtra(writeCell);
    ExitFoundEvent.SetLogExtra(writeCell);
    ExitLostEvent.SetLogExtra(writeCell);
    WaterConnected.SetLogExtra(writeCell);
}

void ConnectionManager::OnCreate() {
    ClaimSharedInstance();
}

void ConnectionManager::OnEnable() {
    SubscribeSky(true);
}

void ConnectionManager::OnFirstFrame() {
    InitConnections();
    if (GameManager* game = GameManager::Instance.get())
        game->RestartEvent.Add(this, &ConnectionManager::OnRestart);
}

void ConnectionManager::OnDisable() {
    Dispose();
    SubscribeSky(false);
}

// The clear sky is announced by the cloud cover of the scene controller's camera director.
void ConnectionManager::SubscribeSky(bool subscribe) {
    SceneController* scenes = SceneController::Instance.get();
    if (!scenes)
        return;
    CameraMan* camera = scenes->cameraMan.get();
    CloudsParticles* clouds = camera ? camera->clouds.get() : nullptr;
    if (!clouds)
        return;
    if (subscribe)
        clouds->SkyBecomeClear.Add(this, &ConnectionManager::OnSkyBecomeClear);
    else
        clouds->SkyBecomeClear.Remove(this, &ConnectionManager::OnSkyBecomeClear);
}

// ---- Collecting the pieces --------------------------------------------------------------------

void ConnectionManager::InitConnections() {
    // Forgets the turns made so far, so Undo cannot reach back past a restart.
    rotatedShapes.clear();
    boardManager = BoardManager::Instance;
    shapeList.clear();
    if (BoardManager* board = boardManager.get())
        for (const auto& cell : board->boardCellList)
            if (cell)
                if (AbstractShape* piece = cell->GetComponentInChildren<AbstractShape>())
                    shapeList.emplace_back(piece);

    for (const auto& ref : shapeList) {
        AbstractShape* piece = ref.get();
        piece->RotateFinishEvent.Add(this, &ConnectionManager::OnRotateFinish);
        piece->RotateStartEvent.Add(this, &ConnectionManager::OnRotateStart);
        if (WaterMeshAnim* surface = SurfaceOf(piece))
            surface->ConnectorFilledEvent.Add(this, &ConnectionManager::OnConnectorFilled);
        if (piece->ShapeType == ShapeTypeEnum::Tee)
            hasTeeSluvet_ = true;
    }

    modules.clear();
    // The order here, board cells first and then the exits of each piece, decides which connector
    // a search finds first.
    for (const auto& ref : shapeList)
        for (ModuleConnector* connector : ref->GetExits())
            modules.emplace_back(connector);
    GroupModules();
}

// The exits of a piece share its position, which therefore serves as the key of the group. Groups
// keep the order in which their first connector appears in modules.
void ConnectionManager::GroupModules() {
    std::unordered_map<glm::vec3, std::size_t, PositionKeyHash> groupOfKey;
    std::vector<ConnectorList> groups;
    for (const auto& connector : modules) {
        AbstractShape* piece = PieceOf(connector.get());
        const glm::vec3 key = piece ? piece->transform().position() : glm::vec3(0.0f);
        // A new key gets the index of the group about to be added; a known key keeps its old one.
        // If the first and third connectors belong to one piece, both end up in group 0.
        auto [it, added] = groupOfKey.try_emplace(key, groups.size());
        if (added)
            groups.emplace_back();
        groups[it->second].push_back(connector);
    }
    groupsList.clear();
    // A connector alone on its piece stays in modules, where a joint can still find it, but it has
    // no group. A path search does not go on through it, and a starter of that kind is not found
    // as the source.
    for (auto& group : groups)
        if (group.size() >= 2)
            groupsList.push_back(std::move(group));
    index_.Rebuild(modules, groupsList);
}

WaterMeshAnim* ConnectionManager::SurfaceOf(AbstractShape* piece) {
    return piece ? piece->RefWaterAnim.get() : nullptr;
}

void ConnectionManager::Dispose() {
    for (const auto& ref : shapeList) {
        AbstractShape* piece = ref.get();
        // A piece may be gone by now, in which case there is nothing left to unsubscribe from.
        if (!piece)
            continue;
        piece->RotateFinishEvent.Remove(this, &ConnectionManager::OnRotateFinish);
        piece->RotateStartEvent.Remove(this, &ConnectionManager::OnRotateStart);
        if (WaterMeshAnim* surface = SurfaceOf(piece))
            surface->ConnectorFilledEvent.Remove(this, &ConnectionManager::OnConnectorFilled);
    }
}

// ---- Graph ------------------------------------------------------------------------------------

bool ConnectionManager::CompareTwoConnectors(const ModuleConnector* connector1,
                                             const ModuleConnector* connector2) {
    if (!connector1 || !connector2 || connector1 == connector2)
        return false;
    return ConnectorGrid::Coincide(connector1->transform().position(),
                                   connector2->transform().position());
}

// Returns the first connector of the list that lies at the same place, leaving out the connector
// itself. The list sets the question: modules asks for any neighbour, path for one the water has
// reached.
ModuleConnector* ConnectionManager::FindTheSameConnector(const ModuleConnector* connector,
                                                         const ConnectorList& list) {
    if (!connector)
        return nullptr;
    const glm::vec3 position = connector->transform().position();
    for (const auto& ref : list) {
        ModuleConnector* other = ref.get();
        if (other && other != connector &&
            ConnectorGrid::Coincide(position, other->transform().position()))
            return other;
    }
    return nullptr;
}

// The pointer leads into groupsList and holds until GroupModules fills that list again.
// FindFinalModuleFrom also uses it as the identity of a piece.
const ConnectorList* ConnectionManager::FindGroupWith(const ModuleConnector* connector) const {
    if (!connector)
        return nullptr;
    for (const auto& group : groupsList)
        for (const auto& member : group)
            if (member.get() == connector)
                return &group;
    return nullptr;
}

bool ConnectionManager::FindSimilarConnector(const ModuleConnector* connector,
                                             const ConnectorList& list) {
    if (!connector)
        return false;
    for (const auto& ref : list)
        if (ref.get() == connector)
            return true;
    return false;
}

// Adds to path and does not clear it, so a caller that wants a fresh search empties it first.
// Connectors already in path are not entered again.
void ConnectionManager::FindPathFrom(ModuleConnector* start) {
    if (!start)
        return;  // a board without a starter has no water to follow
    if (!useSpatialIndex_) {
        FindPathByScan(start);
        return;
    }
    // The index is a copy of the two lists in another form and has to match them before it is
    // searched.
    if (!index_.Describes(modules, groupsList))
        index_.Rebuild(modules, groupsList);
    index_.ExtendPath(start, path);
}

// The search written with plain list scans; the indexed search gives the same path.
void ConnectionManager::FindPathByScan(ModuleConnector* start) {
    struct Frame {
        const ConnectorList* group;
        std::size_t next;
        const ModuleConnector* start;
    };
    const ConnectorList* first = FindGroupWith(start);
    if (!first)
        return;
    std::vector<Frame> stack{{first, 0, start}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.group->size()) {
            stack.pop_back();
            continue;
        }
        // The counter moves on before anything is pushed, so this piece resumes at its next member
        // later. The push may move the stack's storage, so frame is not used after it.
        const engine::Ref<ModuleConnector>& member = (*frame.group)[frame.next++];
        ModuleConnector* m = member.get();
        if (!m || FindSimilarConnector(m, path))
            continue;
        path.push_back(member);
        // The way in is not followed outward, as that joint leads back to where the search came
        // from.
        if (m == frame.start)
            continue;
        ModuleConnector* n = FindTheSameConnector(m, modules);
        // A turning piece stops the search, but the end facing it is already in path. That keeps
        // its waterfall going when BrakeChain compares the paths.
        if (!n || n->InRotating || FindSimilarConnector(n, path))
            continue;
        // A piece with a single connector belongs to no group: the search ends there.
        if (const ConnectorList* group = FindGroupWith(n))
            stack.push_back({group, 0, n});
    }
}

// Looks among the connectors the water has reached; -1 means that none of them lies at this place.
float ConnectionManager::GetYAtSameConnector(ModuleConnector* connector) {
    ModuleConnector* same = FindTheSameConnector(connector, path);
    return same ? same->GetWaterLevel() : -1.0f;
}

bool ConnectionManager::FindFinalModule() const {
    for (const auto& ref : path)
        if (ref && ref->IsFinal)
            return true;
    return false;
}

// Follows the joints from the connector's piece and sets IsFinalModuleBeforeLoseFound when
// an exit's final connector can be reached; each piece is looked at once, so loops end.
void ConnectionManager::FindFinalModuleFrom(ModuleConnector* connector) {
    // The flag is set here but not cleared, so a caller has to clear it before asking. Unlike the
    // path search, this one also goes through pieces that are turning.
    std::vector<const ConnectorList*> visited;
    std::vector<ModuleConnector*> pending{connector};
    while (!pending.empty()) {
        ModuleConnector* entry = pending.back();
        pending.pop_back();
        const ConnectorList* group = FindGroupWith(entry);
        if (!group || std::find(visited.begin(), visited.end(), group) != visited.end())
            continue;
        visited.push_back(group);
        std::vector<ModuleConnector*> onward;
        for (const auto& ref : *group) {
            ModuleConnector* m = ref.get();
            if (!m)
                continue;
            if (m->IsFinal) {
                IsFinalModuleBeforeLoseFound = true;
                break;
            }
            if (m != entry)
                if (ModuleConnector* n = FindTheSameConnector(m, modules))
                    onward.push_back(n);
        }
        // Depth first, in member order.
        pending.insert(pending.end(), onward.rbegin(), onward.rend());
    }
}

// Tells whether some exit of the connector's own piece is in the WaterTurnOn state; an end whose
// water is falling does not count.
bool ConnectionManager::CheckForWaterInConnectedSluvet(ModuleConnector* connector) const {
    AbstractShape* piece = PieceOf(connector);
    if (!piece)
        return false;
    for (ModuleConnector* end : piece->GetExits())
        if (end->WaterState == WaterStateEnum::WaterTurnOn)
            return true;
    return false;
}

// ---- Water ------------------------------------------------------------------------------------

void ConnectionManager::StartWaterFromZeroConnector() {
    // Takes the first starter in group order as the source and begins path anew with it alone. The
    // other connectors join later, as the surfaces report them filled.
    path.clear();
    for (const auto& group : groupsList) {
        for (const auto& member : group)
            if (member && member->IsStarter) {
                path.push_back(member);
                break;
            }
        if (!path.empty())
            break;
    }
    if (path.empty())
        return;  // no source on this board: no water
    zeroConnector = path.front();
    zeroConnector->WaterState = WaterStateEnum::WaterTurnOn;
    if (WaterFilling* filling = FillingOf(zeroConnector.get()))
        filling->FillFromConnector(zeroConnector.get(), false);
}

void ConnectionManager::OnSkyBecomeClear() {
    StartWaterFromZeroConnector();
    if (GameManager* game = GameManager::Instance.get())
        game->gameRunning = true;
    PlaySound(AudioClipEnum::WaterStreamIn);
}

void ConnectionManager::OnRestart() {
    // Must come first: it unsubscribes from the pieces in shapeList, and InitConnections replaces
    // that list.
    Dispose();
    InitConnections();
}

void ConnectionManager::OnConnectorFilled(ModuleConnector* c, float waterLevelOnConnector) {
    // A connector already on or falling has been dealt with, so a repeated report changes nothing.
    if (!c || c->WaterState != WaterStateEnum::WaterTurnOff)
        return;
    c->WaterState = WaterStateEnum::WaterTurnOn;
    path.emplace_back(c);
    ModuleConnector* n = FindTheSameConnector(c, modules);
    // With no listener for the exit, a final connector without a neighbour is handled like any
    // open end and its water falls.
    if (!n && c->IsFinal && ExitFoundEvent.HasSubscribers()) {
        loggedConnector_ = c;
        ExitFoundEvent.Invoke();
        return;
    }
    if (n && !n->InRotating) {
        // Water crosses a joint only to a lower level. At 0.5 it enters a neighbour recorded at
        // 0.2, but not one already at 0.5.
        if (waterLevelOnConnector > RecordedLevel(n)) {
            // A valve is a connector through which water came into its piece; draining later
            // begins there.
            n->IsValve = true;
            n->WaterState = WaterStateEnum::WaterTurnOn;
            if (WaterFilling* filling = FillingOf(n))
                filling->FillFromConnector(n, true);
            path.emplace_back(n);
        }
        return;
    }
    // Reached when there is no neighbour or the neighbour is still turning: the end is open either
    // way.
    StartWaterFallAt(c);
}

// The level is looked up by the connector's type. Where no level is recorded the answer is 0, so
// water at any height above 0 may enter.
float ConnectionManager::RecordedLevel(const ModuleConnector* connector) {
    const WaterMeshAnim* surface = connector->waterMeshAnim.get();
    const auto slot = static_cast<std::size_t>(connector->type);
    if (!surface || slot >= surface->waterLevelPerConnector.size())
        return 0.0f;
    return surface->waterLevelPerConnector[slot];
}

void ConnectionManager::StartWaterFallAt(ModuleConnector* connector) {
    connector->WaterState = WaterStateEnum::WaterFall;
    if (WaterFilling* filling = FillingOf(connector))
        filling->StartWaterFall(connector);
    loggedConnector_ = connector;
    Raise(WaterFallTurnedOnEvent);
}

// The ends meant are those of the neighbours, on both sides of the piece. If water runs through A,
// B and C and B is turned, the end of A and the end of C both begin to fall and the count is 2.
// BrakeChain then stops the one at C.
int ConnectionManager::PourAtEndsFacing(Shape* shape) {
    int started = 0;
    for (ModuleConnector* c : shape->GetExits()) {
        ModuleConnector* n = FindTheSameConnector(c, path);
        if (n && n->WaterState == WaterStateEnum::WaterTurnOn) {
            StartWaterFallAt(n);
            ++started;
        }
    }
    return started;
}

void ConnectionManager::OnRotateStart(Shape* shape) {
    if (!shape)
        return;
    PlaySound(AudioClipEnum::SluvetTap);
    // Must be set before the path search below: the connectors have not moved yet, and the search
    // would run straight through the piece.
    for (ModuleConnector* c : shape->GetExits())
        c->InRotating = true;
    if (PourAtEndsFacing(shape) == 0)
        return;  // nothing watered faces the piece: the water stays as it is
    // BrakeChain needs the path from before the turn to tell which connectors have lost the
    // source.
    oldPath = path;
    path.clear();
    FindPathFrom(zeroConnector.get());
    BrakeChain();
}

// Collects the connectors that are in just one of the two paths and turns their water off. A path
// may hold a connector twice, since OnConnectorFilled appends without looking, so Diff is checked
// too: old a, b, c, c against new a, b gives c once.
void ConnectionManager::BrakeChain() {
    Diff.clear();
    auto appendMissing = [this](const ConnectorList& from, const ConnectorList& other) {
        for (const auto& ref : from)
            if (!FindSimilarConnector(ref.get(), other) && !FindSimilarConnector(ref.get(), Diff))
                Diff.push_back(ref);
    };
    appendMissing(path, oldPath);
    appendMissing(oldPath, path);

    for (const auto& ref : Diff) {
        ModuleConnector* d = ref.get();
        if (!d)
            continue;
        switch (d->WaterState) {
            case WaterStateEnum::WaterTurnOn:
                // The state changes before any event goes out, so listeners already find the
                // connector off.
                d->WaterState = WaterStateEnum::WaterTurnOff;
                DrainIfValve(d);
                if (d->IsFinal)
                    RaiseAbout(ExitLostEvent, d);
                break;
            case WaterStateEnum::WaterFall:
                d->WaterState = WaterStateEnum::WaterTurnOff;
                if (d->IsFinal) {
                    RaiseAbout(ExitLostEvent, d);
                    break;
                }
                RaiseAbout(WaterFallTurnOffEvent, d);
                if (WaterFilling* filling = FillingOf(d))
                    filling->StopWaterFall(d);
                DrainIfValve(d);
                break;
            // The new path follows joints, not water, so it may hold connectors the water has not
            // reached yet. They have nothing to turn off.
            case WaterStateEnum::WaterTurnOff:
                break;
        }
    }
}

void ConnectionManager::DrainIfValve(ModuleConnector* connector) {
    if (!connector->IsValve)
        return;
    // Cleared before draining, so a second call for the same connector does nothing. A connector
    // that is no valve merely changes its state; its piece is drained from the valve.
    connector->IsValve = false;
    if (WaterFilling* filling = FillingOf(connector))
        filling->DrainFromConnector(connector, true);
}

void ConnectionManager::RaiseAbout(engine::Event<>& event, ModuleConnector* connector) {
    loggedConnector_ = connector;
    Raise(event);
}

void ConnectionManager::OnRotateFinish(Shape* shape, RotationType rotationType) {
    if (!shape)
        return;
    PlaySound(AudioClipEnum::SluvetFinishRotate);
    if (AfterRotateDust* puff = dust.get())
        puff->OnRotateFinish(shape);
    // Cleared before the water moves, so that water arriving at this piece from now on enters it
    // and does not fall in front of it.
    for (ModuleConnector* c : shape->GetExits())
        c->InRotating = false;
    // Goes out before StartWater, so for one turn listeners get FinishRotateEvent ahead of
    // WaterConnected. The lesson's glow depends on that order.
    Raise(FinishRotateEvent, shape, rotationType);
    StartWater(shape);
    // An undo turn is left out, or the next Undo would take back the undo.
    if (rotationType == RotationType::Normal)
        rotatedShapes.emplace_back(shape);
}

// Looks for falling ends that now meet an exit of the turned piece. For each one the fall is
// closed, the exit becomes a valve and the piece fills from it; two falls facing the piece give it
// two valves.
void ConnectionManager::StartWater(Shape* shape) {
    if (!shape)
        return;
    for (ModuleConnector* c : shape->GetExits()) {
        ModuleConnector* n = FindTheSameConnector(c, path);
        if (!n || n->WaterState != WaterStateEnum::WaterFall)
            continue;
        n->WaterState = WaterStateEnum::WaterTurnOn;
        if (WaterFilling* filling = FillingOf(n))
            filling->StopWaterFallInstantly(n);
        // This line is logged with the cell of the neighbour, while WaterConnected below carries
        // the cell of the turned piece.
        RaiseAbout(WaterFallTurnOffEvent, n);
        c->WaterState = WaterStateEnum::WaterTurnOn;
        path.emplace_back(c);
        c->IsValve = true;
        if (WaterFilling* filling = FillingOf(c))
            filling->FillFromConnector(c, false);
        RaiseAbout(WaterConnected, c);
    }
}

// Turns off the connectors in path but leaves the list itself as it is. A connector listed twice
// is already off the second time and is passed over.
void ConnectionManager::DrainAllWater() {
    for (const auto& ref : path) {
        ModuleConnector* c = ref.get();
        if (!c)
            continue;
        switch (c->WaterState) {
            case WaterStateEnum::WaterTurnOn:
                c->WaterState = WaterStateEnum::WaterTurnOff;
                // The source is not marked as a valve when it opens, so it is named here as well,
                // or its piece would keep its water.
                if (c->IsValve || c->IsStarter) {
                    c->IsValve = false;
                    if (WaterFilling* filling = FillingOf(c))
                        filling->DrainFromConnector(c, true);
                }
                break;
            case WaterStateEnum::WaterFall:
                c->WaterState = WaterStateEnum::WaterTurnOff;
                // A falling exit is just switched off here; unlike in BrakeChain, no ExitLostEvent
                // is raised.
                if (c->IsFinal)
                    break;
                RaiseAbout(WaterFallTurnOffEvent, c);
                if (WaterFilling* filling = FillingOf(c))
                    filling->StopWaterFall(c);
                DrainIfValve(c);
                break;
            case WaterStateEnum::WaterTurnOff:
                break;
        }
    }
}

// Turns the last turned piece back. The undo turn then counts itself: its RotateFinishEvent
// carries Undo, and the game-mode manager gives the turn back (it has no undo of its own to call).
// Nothing in the game calls this; a level screen control may.
void ConnectionManager::Undo() {
    if (rotatedShapes.empty())
        return;
    Shape* last = rotatedShapes.back().get();
    // The entry is removed only once the piece has accepted the undo, so a refused one can be
    // tried again.
    if (!last || !last->Undo())
        return;
    rotatedShapes.pop_back();
}

// Starts the falls alone: path is not searched again and nothing is drained, as OnRotateStart
// would do.
void ConnectionManager::StartWaterFallFromConnectors(Shape* shape) {
    if (shape)
        PourAtEndsFacing(shape);
}

}  // namespace aqueduct
