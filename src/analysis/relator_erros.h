#pragma once
// What a finding's producer sees of the error list: report a finding, ask whether one exists.

#include <QString>

namespace analise {

class RelatorErros {
  public:
    virtual ~RelatorErros() = default;

    /// Reports one finding at the 1-based subtitle linha and 1-based position posicao.
    virtual void adicionar_erro(int linha, int posicao, const QString& tipo, const QString& erro,
                                const QString& sugestao) = 0;

    /// True when a finding at that line and position whose key holds palavra was reported.
    [[nodiscard]] virtual bool erro_ja_registado(int linha, int posicao,
                                                 const QString& palavra) const = 0;
};

} // namespace analise
