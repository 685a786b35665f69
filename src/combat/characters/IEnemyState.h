#pragma once

/// What traps and towers may do to a thief without knowing its class. The bodies are empty: a thief's own injury
/// and fall take a duration, and only its death overrides this.
class IEnemyState {
public:
    virtual ~IEnemyState() = default;

    virtual void SetInjure() {}
    virtual void SetFall() {}
    virtual void SetDead() {}
};
