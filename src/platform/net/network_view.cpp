/*
 * Turns a view's state and its remote calls into bytes and back. WriteState and ReadState run the
 * same Serialize over the node's observable components, and the stream's direction decides whether
 * values go out or come in. Both ends must therefore visit the same components and values in the
 * same order. Bad input from others is logged and dropped within the view.
 */
#include "platform/net/network_view.h"

#include <glm/gtc/packing.hpp>

#include "platform/realtime.h"
#include "platform/scene.h"

namespace quib {
namespace {

/// What another player sends wrongly is his problem, not a failure of this game.
template <class Action>
void IgnoringMalformed(const NetworkView& view, Action action) {
    Guarded(&view, [&] {
        try {
            action();
        } catch (const MalformedBytes& error) {
            Log::Warning("{}: ignored {}", view.Describe(), error.what());
        }
    });
}

}  // namespace

template <class Wire>
Wire NetStream::Exchange(Wire outgoing) {
    // A reading stream ignores the outgoing value, and a writing one hands it back unchanged, so
    // callers may assign the result in either direction.
    if (reader) return reader->Read<Wire>();
    writer->Write(outgoing);
    return outgoing;
}

void NetStream::Serialize(float& value) {
    value = Exchange(value);
}

void NetStream::Serialize(Vector3& value) {
    value = std::make_from_tuple<Vector3>(Exchange(std::tuple(value.x, value.y, value.z)));
}

void NetStream::Serialize(Quaternion& value) {
    // Four 16-bit parts take 8 bytes instead of 16. The writer returns before unpacking, so its
    // own rotation does not pick up the rounding.
    const uint64_t packed = Exchange(glm::packSnorm4x16({value.x, value.y, value.z, value.w}));
    if (IsWriting()) return;
    const Vector4 parts = glm::unpackSnorm4x16(packed);
    // The parts travel with w last, but the constructor takes it first. Rounding leaves the length
    // slightly off 1, hence the normalizing.
    value = glm::normalize(Quaternion(parts.w, parts.x, parts.y, parts.z));
}

void NetStream::SerializeCoarsely(Vector3& value) {
    const glm::u16vec3 halves = glm::packHalf(value);
    const auto [x, y, z] = Exchange(std::tuple(halves.x, halves.y, halves.z));
    if (IsWriting()) return;
    const Vector3 received = glm::unpackHalf(glm::u16vec3(x, y, z));
    // A half can hold infinity: a component of 100000 exceeds its greatest value, 65504, and
    // arrives as such. The test comes before the assignment, so the old value stays.
    if (!IsFinite(received)) throw MalformedBytes();
    value = received;
}

bool NetworkView::IsMine() const {
    return IsSceneView() || ownerActor == Realtime::LocalActor();
}

std::string NetworkView::OwnerNickname() const {
    const RoomPlayer* owner = Realtime::FindPlayer(ownerActor);
    return owner ? owner->nickname : "";
}

void NetworkView::TransferOwnership(int actor) const {
    if (!IsSceneView()) Realtime::SendInRoom(relay::Transfer{viewId, actor});
}

void NetworkView::SendCall(int actor, std::string name, Bytes arguments) const {
    // IsMine is also true for a scene view, so that case needs its own test.
    if (IsSceneView() || !IsMine()) return;
    Realtime::SendInRoom(
        relay::Call{viewId, ownerActor, actor, std::move(name), std::move(arguments)});
}

void NetworkView::ReceiveCall(const std::string& name, const Bytes& arguments) {
    IgnoringMalformed(*this, [&] {
        const auto receiver = receivers.find(name);
        // An unknown name takes the same path as bad arguments: a warning, and no call.
        if (receiver == receivers.end()) throw MalformedBytes();
        ByteReader reader(arguments);
        receiver->second(reader);
    });
}

Bytes NetworkView::WriteState() {
    ByteWriter writer;
    NetStream stream(writer);
    Guarded(this, [&] { Serialize(stream); });
    return std::move(writer.bytes);
}

void NetworkView::ReadState(const Bytes& payload, float lag) {
    ByteReader reader(payload);
    NetStream stream(reader, lag);
    // Values read before a malformed one stay applied; the rest keep what they had.
    IgnoringMalformed(*this, [&] { Serialize(stream); });
}

void NetworkView::Serialize(NetStream& stream) {
    for (int i = 0; i < GetNode().ComponentCount(); ++i) {
        if (auto* observed = dynamic_cast<NetObservable*>(&GetNode().ComponentAt(i))) {
            observed->OnNetSerializeView(stream);
        }
    }
}

}  // namespace quib
