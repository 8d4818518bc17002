#pragma once

namespace support {

/// The process's global JNI references and the calling thread's local ones. Java's own threads are left out: the
/// virtual machine frees their local references, though it goes on reporting some.
long countJniReferences();

}  // namespace support
