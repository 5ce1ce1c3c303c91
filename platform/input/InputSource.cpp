#include "platform/input/InputSource.h"

namespace ragbox {

// Defined here so the class's virtual table lives in one object file.
InputSource::~InputSource() = default;

}  // namespace ragbox
