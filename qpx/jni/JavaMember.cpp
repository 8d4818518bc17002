#include "qpx/jni/JavaMember.h"

namespace QPX {
namespace {

std::vector<JavaMember>& declaredMembers() {
    static std::vector<JavaMember> members;
    return members;
}

}  // namespace

JavaMember JavaMember::declare(const JavaMember& member) { return declaredMembers().emplace_back(member); }

const std::vector<JavaMember>& JavaMember::all() { return declaredMembers(); }

}  // namespace QPX
