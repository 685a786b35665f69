#pragma once

/// Whatever takes one movement step a frame.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void Move() = 0;
};
