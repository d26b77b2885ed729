#pragma once

#include "systems/common/parameterset.h"
#include "systems/registry.h"

#include <QString>
#include <map>
#include <memory>
#include <stdexcept>

namespace nz330 {

class UserSurface;

/// The parameter sets of the registered systems, each made when it is first asked for and
/// kept for the life of the program (the panels and the procedures share them). Their checks'
/// verdicts are shown on the surface.
class ParameterSets {
public:
    explicit ParameterSets(UserSurface& ui);
    ~ParameterSets();
    ParameterSets(const ParameterSets&) = delete;
    ParameterSets& operator=(const ParameterSets&) = delete;

    /// The parameter set of a system; nullptr for a system not built yet.
    ParameterSet* of(const SystemEntry& system);
    /// The parameter set of type Set (the registered system's whose set it is).
    template <typename Set> Set& of() {
        for (const SystemEntry& system : systemRegistry())
            if (auto* found = dynamic_cast<Set*>(of(system)))
                return *found;
        throw std::logic_error("no registered system has this parameter set");
    }

private:
    UserSurface& ui_;
    std::map<QString, std::unique_ptr<ParameterSet>> sets_;
};

} // namespace nz330
