// The punctuation blanking done one step at a time, each token deciphered where it is used.

#include "referencias/referencias.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "services/pares_pontuacao.h"
#include "textos/servicos.h"

#include <array>
#include <initializer_list>

namespace servicos {

using namespace pares_pontuacao;

// Each step works on the result of the one before, in this fixed order. Comma, question and
// exclamation marks, colon and full stop are blanked only under Pontuacao::limpar, and the extra
// '?' step runs only for UTF-8 text.
QString limpar_pontuacao_referencia(QStringView texto, Pontuacao pontuacao, OrigemTexto origem)
{
    QString t = texto.toString();
    em_branco(t, {u'"'});
    if (pontuacao == Pontuacao::limpar) {
        em_branco(t, {u',', u'?', u'!'});
    }
    em_branco(t, {u'\t', u'|'});
    aplicar_pares(t, {1, 2, 3, 4, 5, 6});
    if (pontuacao == Pontuacao::limpar) {
        em_branco(t, {u':', u'.'});
    }
    em_branco(t, {u'[', u']', u'\u2018', u'\u00ab', u'\u00bb'});
    if (origem == OrigemTexto::utf8) {
        em_branco(t, {u'?'}); // substituir_interrogacao, in place
    }
    em_branco(t, {u';', u')', u'('});
    aplicar_pares(t, {7, 8, 9});
    em_branco(t, {u'\u00a1'});
    aplicar_pares(t, {10, 11, 12, 13});
    em_branco(t, {u'/'});
    // Each token of marcas is decoded again on every call and, where pode_ocorrer allows, replaced
    // by as many spaces as it has characters.
    for (const char16_t* marca : marcas) {
        const QString token = descodificar_literal(marca);
        if (pode_ocorrer(t, token)) {
            t = substituir(t, token, QString(token.size(), u' '));
        }
    }
    return t;
}

} // namespace servicos
