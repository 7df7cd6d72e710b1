#include "analysis/maiusculas.h"

#include "services/funcoes_texto.h"

namespace analise {

namespace {

constexpr qsizetype maiusculas_para_gritar = 3;

QString primeira_maiuscula(QString texto)
{
    if (!texto.isEmpty())
        texto[0] = texto[0].toUpper();
    return texto;
}

} // namespace

QString ajustar_maiusculas_sugestao(QStringView erro, QStringView sugestao)
{
    QString resultado = sugestao.toString();
    if (erro == servicos::maiusculas_locale(erro))
        resultado = servicos::maiusculas_locale(resultado);
    else if (!erro.isEmpty() && erro[0] == erro[0].toUpper())
        resultado = primeira_maiuscula(resultado);

    const qsizetype m = servicos::contar_minusculas(erro);
    const qsizetype M = servicos::contar_maiusculas(erro);
    if (m <= M) {
        if (m >= 1 && M >= maiusculas_para_gritar)
            resultado = servicos::maiusculas_locale(resultado);
        else if (!erro.isEmpty() && erro[0] == u'l')
            resultado = primeira_maiuscula(resultado);
    }
    return resultado;
}

} // namespace analise
