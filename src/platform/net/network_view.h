/// What ties the copies of one object together across the players of a room.
///
/// One player owns the view. His copy writes state and makes remote calls; every other copy reads
/// and receives. A view that was not created through Realtime is a scene view, and counts as ours.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/maths.h"
#include "platform/scene/component.h"
#include "protocol/bytes.h"

namespace quib {

/// An object's state on its way out or in. The same calls write on the owner's device and read on
/// the others. A value that is missing or not finite ends the reading and leaves its target alone.
class NetStream {
public:
    explicit NetStream(ByteWriter& writer) : writer(&writer) {}
    NetStream(ByteReader& reader, float lag) : reader(&reader), lag(lag) {}

    bool IsWriting() const { return writer != nullptr; }
    /// Seconds since the owner wrote this state; 0 while writing.
    float Lag() const { return lag; }

    void Serialize(float& value);
    void Serialize(Vector3& value);
    /// To a few thousandths of a degree.
    void Serialize(Quaternion& value);
    /// To three digits, in half the bytes: enough for a velocity.
    void SerializeCoarsely(Vector3& value);

private:
    template <class Wire>
    Wire Exchange(Wire outgoing);

    ByteWriter* writer = nullptr;
    ByteReader* reader = nullptr;
    float lag = 0;
};

/// A component whose state a view carries. Those on the view's node take turns in their order.
class NetObservable {
public:
    virtual ~NetObservable() = default;
    virtual void OnNetSerializeView(NetStream& stream) = 0;
};

class NetworkView : public Component {
public:
    /// The same on every device; 0 for a scene view.
    int ViewId() const { return viewId; }
    bool IsSceneView() const { return viewId == 0; }
    bool IsMine() const;
    /// The owner's actor number; 0 for a scene view.
    int OwnerActor() const { return ownerActor; }
    /// The owner's user name; empty for a scene view.
    std::string OwnerNickname() const;
    /// Asks the relay to give a room object to this actor.
    void TransferOwnership(int actor) const;

    /// Calls the receiver of this name on every other player's copy, active or not. Does nothing
    /// unless we own the view in a room. Arguments are numbers, enumerations, std::string and
    /// std::vector, of exactly the receiver's types.
    template <class... Args>
    void Call(std::string name, const Args&... args) const {
        CallActor(0, std::move(name), args...);
    }
    template <class... Args>
    void CallActor(int actor, std::string name, const Args&... args) const {
        ByteWriter writer;
        writer.Write(std::tie(args...));
        SendCall(actor, std::move(name), std::move(writer.bytes));
    }

    /// Makes a method the receiver of a call. Its sender is always this view's owner.
    template <class Receiver, class... Params>
    void On(std::string name, Receiver* receiver, void (Receiver::*method)(Params...)) {
        receivers[std::move(name)] = [target = Handle<Receiver>(receiver),
                                      method](ByteReader& reader) {
            const auto args = reader.Read<std::tuple<std::decay_t<Params>...>>();
            if (!reader.IsAtEnd()) throw MalformedBytes();
            if (target) std::apply(std::bind_front(method, target.Get()), args);
        };
    }

private:
    friend class Realtime;

    void SendCall(int actor, std::string name, Bytes arguments) const;
    void ReceiveCall(const std::string& name, const Bytes& arguments);
    Bytes WriteState();
    void ReadState(const Bytes& payload, float lag);
    void Serialize(NetStream& stream);

    int viewId = 0;
    int ownerActor = 0;
    std::map<std::string, std::function<void(ByteReader&)>> receivers;
};

}  // namespace quib
