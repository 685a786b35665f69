#pragma once

namespace Vorlen {

/// Something on screen that opens and closes itself.
class IUI {
public:
    virtual ~IUI() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace Vorlen
