#pragma once
// What a finding's producer sees of the error list: report a finding, ask whether one exists.

#include <QString>

namespace analise {

class RelatorErros {
  public:
    virtual ~RelatorErros() = default;

    /// Reports one finding; linha is the zero-padded line text, posicao the position text.
    virtual void adicionar_erro(const QString& linha, const QString& posicao, const QString& tipo,
                                const QString& erro, const QString& sugestao) = 0;

    /// True when a finding at that line and position whose key holds palavra was reported.
    [[nodiscard]] virtual bool erro_ja_registado(const QString& linha, const QString& posicao,
                                                 const QString& palavra) const = 0;
};

} // namespace analise
