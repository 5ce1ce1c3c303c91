#pragma once
// The joints of a world: makes their Bullet constraints once both bodies are in the world,
// remakes them when the connected body changes, and destroys joints that broke.
#include <vector>

namespace ragbox {

class Joint;
class Rigidbody;

class JointSet {
public:
    void add(Joint& joint);
    void remove(Joint& joint);
    /// `body` is leaving the world: every joint on it lets go first.
    void bodyLeaving(Rigidbody& body);
    void beforeStep();
    void afterStep();

private:
    std::vector<Joint*> joints_;
    /// Joints with a finite break force, the only ones checked after each step.
    std::vector<Joint*> breakable_;
};

}  // namespace ragbox
