#pragma once
// The option boxes and flags an examination reads, copied once when a run starts.

namespace analise {

struct OpcoesAnalise {
    bool operator==(const OpcoesAnalise&) const = default;
};

} // namespace analise
