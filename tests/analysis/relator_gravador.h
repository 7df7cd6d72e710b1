#pragma once
// A reporter for detector tests: records every finding as given, answers from what it holds.

#include "analysis/detectores.h"
#include "analysis/relator_erros.h"

#include <QList>
#include <QString>
#include <ostream>

namespace analise::teste {

/// One finding, with its position read back as a number.
struct Achado {
    int posicao = 0;
    QString erro;
    QString sugestao;

    bool operator==(const Achado&) const = default;
};

inline void PrintTo(const Achado& a, std::ostream* os)
{
    *os << "{" << a.posicao << ", \"" << a.erro.toStdString() << "\", \""
        << a.sugestao.toStdString() << "\"}";
}

struct Registo {
    QString linha;
    QString posicao;
    QString tipo;
    QString erro;
    QString sugestao;
};

class RelatorGravador : public RelatorErros {
  public:
    void adicionar_erro(const QString& linha, const QString& posicao, const QString& tipo,
                        const QString& erro, const QString& sugestao) override
    {
        registos.append({linha, posicao, tipo, erro, sugestao});
    }

    [[nodiscard]] bool erro_ja_registado(const QString& linha, const QString& posicao,
                                         const QString& palavra) const override
    {
        if (palavra.isEmpty())
            return false;
        for (const Registo& r : registos)
            if (r.linha == linha && r.posicao == posicao &&
                (r.tipo + r.erro + r.sugestao).contains(palavra))
                return true;
        return false;
    }

    /// The findings without line and type.
    [[nodiscard]] QList<Achado> achados() const
    {
        QList<Achado> lista;
        for (const Registo& r : registos)
            lista.append({r.posicao.toInt(), r.erro, r.sugestao});
        return lista;
    }

    QList<Registo> registos;
};

/// Runs one detector on one text with the default options, line "01".
inline QList<Achado> correr(FuncaoDetector detector, const QString& texto)
{
    const OpcoesAnalise opcoes;
    const ParesMaiusculas pares;
    RelatorGravador relator;
    detector({texto, QStringLiteral("01"), opcoes, pares}, relator);
    return relator.achados();
}

} // namespace analise::teste
