#pragma once
// A reporter for detector tests: records every finding as given, answers from what it holds.
// With it, the runner of a detector over a table of cases and the decoding of built-in texts.

#include "analysis/detectores.h"
#include "analysis/relator_erros.h"
#include "services/morvanti_scrambler.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

namespace analise::teste {

/// A built-in text, decoded.
inline QString texto(const char16_t* cifra)
{
    return servicos::descodificar_literal(cifra);
}

/// One finding, without its line and type.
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
    int linha = 0;
    int posicao = 0;
    QString tipo;
    QString erro;
    QString sugestao;
};

class RelatorGravador : public RelatorErros {
  public:
    void adicionar_erro(int linha, int posicao, const QString& tipo, const QString& erro,
                        const QString& sugestao) override
    {
        registos.append({linha, posicao, tipo, erro, sugestao});
    }

    [[nodiscard]] bool erro_ja_registado(int linha, int posicao,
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
            lista.append({r.posicao, r.erro, r.sugestao});
        return lista;
    }

    QList<Registo> registos;
};

/// Runs one detector on one text with the default options, line 1.
inline QList<Achado> correr(FuncaoDetector detector, const QString& texto)
{
    const OpcoesAnalise opcoes;
    const ParesMaiusculas pares;
    RelatorGravador relator;
    detector({texto, 1, opcoes, pares}, relator);
    return relator.achados();
}

/// One row of a detector's table of cases.
struct Caso {
    const char* nome;
    QString entrada;
    QList<Achado> esperado;
};

/// Runs the detector on each case's text and expects its findings.
inline void verificar(FuncaoDetector detector, const QList<Caso>& casos)
{
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(correr(detector, c.entrada), c.esperado);
    }
}

} // namespace analise::teste
