#pragma once
// Settings structs of the joints, as scene files write them: JSON objects with named members,
// angles in degrees.
#include "platform/core/FieldCodec.h"

namespace ragbox {

/// A spring that pulls a hinge towards `targetPosition` (degrees).
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
    friend bool operator==(const JointSpring&, const JointSpring&) = default;
};

/// The angle range of a hinge, in degrees.
struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
    friend bool operator==(const JointLimits&, const JointLimits&) = default;
};

/// One limit of a character joint, in degrees.
struct SoftJointLimit {
    float limit = 0;
    float bounciness = 0;
    float contactDistance = 0;
    friend bool operator==(const SoftJointLimit&, const SoftJointLimit&) = default;
};

/// A motor that turns a hinge at `targetVelocity` (degrees per second) with at most `force`.
struct JointMotor {
    float targetVelocity = 0;
    float force = 0;
    bool freeSpin = false;
    friend bool operator==(const JointMotor&, const JointMotor&) = default;
};

namespace codec {
struct FloatMember {
    const char* name;
    float* value;
};
struct BoolMember {
    const char* name;
    bool* value;
};
/// Reads a JSON object whose members are among `floats` and `bools`; others are an error.
void readMembers(const Json& j, LoadContext& ctx, std::initializer_list<FloatMember> floats,
                 std::initializer_list<BoolMember> bools = {});
}  // namespace codec

template <>
struct FieldCodec<JointSpring> {
    static void load(const Json& j, JointSpring& out, LoadContext& ctx) {
        codec::readMembers(j, ctx,
                           {{"spring", &out.spring},
                            {"damper", &out.damper},
                            {"targetPosition", &out.targetPosition}});
    }
    static Json save(const JointSpring& v) {
        return Json{{"spring", codec::writeFloat(v.spring)},
                    {"damper", codec::writeFloat(v.damper)},
                    {"targetPosition", codec::writeFloat(v.targetPosition)}};
    }
    static void copy(const JointSpring& from, JointSpring& to, const RefRemap&) { to = from; }
};

template <>
struct FieldCodec<JointLimits> {
    static void load(const Json& j, JointLimits& out, LoadContext& ctx) {
        codec::readMembers(j, ctx,
                           {{"min", &out.min}, {"max", &out.max}, {"bounciness", &out.bounciness}});
    }
    static Json save(const JointLimits& v) {
        return Json{{"min", codec::writeFloat(v.min)},
                    {"max", codec::writeFloat(v.max)},
                    {"bounciness", codec::writeFloat(v.bounciness)}};
    }
    static void copy(const JointLimits& from, JointLimits& to, const RefRemap&) { to = from; }
};

template <>
struct FieldCodec<SoftJointLimit> {
    static void load(const Json& j, SoftJointLimit& out, LoadContext& ctx) {
        codec::readMembers(j, ctx,
                           {{"limit", &out.limit},
                            {"bounciness", &out.bounciness},
                            {"contactDistance", &out.contactDistance}});
    }
    static Json save(const SoftJointLimit& v) {
        return Json{{"limit", codec::writeFloat(v.limit)},
                    {"bounciness", codec::writeFloat(v.bounciness)},
                    {"contactDistance", codec::writeFloat(v.contactDistance)}};
    }
    static void copy(const SoftJointLimit& from, SoftJointLimit& to, const RefRemap&) { to = from; }
};

template <>
struct FieldCodec<JointMotor> {
    static void load(const Json& j, JointMotor& out, LoadContext& ctx) {
        codec::readMembers(j, ctx, {{"targetVelocity", &out.targetVelocity}, {"force", &out.force}},
                           {{"freeSpin", &out.freeSpin}});
    }
    static Json save(const JointMotor& v) {
        return Json{{"targetVelocity", codec::writeFloat(v.targetVelocity)},
                    {"force", codec::writeFloat(v.force)},
                    {"freeSpin", v.freeSpin}};
    }
    static void copy(const JointMotor& from, JointMotor& to, const RefRemap&) { to = from; }
};

}  // namespace ragbox
