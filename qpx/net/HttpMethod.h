#pragma once

namespace QPX::Net {

enum class HttpMethod { GET, PUT, POST, DELETE };

}  // namespace QPX::Net
