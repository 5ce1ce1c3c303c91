#pragma once
// Carries a plain record (a struct of values) as the argument of a named message, which
// otherwise takes only numbers, strings and object references:
//
//   RecordArg<Hit> carried(Hit{...});
//   target.sendMessage("Damage", carried.ref(), MessageOptions::DontRequireReceiver);
//
// and a receiver registered with `.op("Damage", &Target::Damage)` takes `void Damage(Hit)`.
// The carrier lives only for the send; each receiver gets its own copy of the record.
#include <utility>

#include "platform/core/Arg.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace ragbox {

template <class T>
class RecordArg final : public Object {
public:
    explicit RecordArg(T value) : value_(std::move(value)) {}

    const T& value() const { return value_; }
    /// The argument to pass to sendMessage and friends.
    Arg ref() const { return Ref<Object>(const_cast<RecordArg*>(this)); }

private:
    T value_;
};

}  // namespace ragbox
