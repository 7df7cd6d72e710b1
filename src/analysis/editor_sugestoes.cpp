#include "analysis/editor_sugestoes.h"

#include "analysis/detectores.h"
#include "analysis/maiusculas.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"
#include "textos/legendas.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::descodificar_literal;

constexpr int passagens_espacos = 5;
// The replacement of a pairs line starts this many characters after the separator's start.
constexpr qsizetype salto_separador = 5;
// Without a separator the replacement is the line from this 0-based index.
constexpr qsizetype inicio_sem_separador = 4;

bool e_minuscula_ascii(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool e_maiuscula_ascii(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool fim_de_frase(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!';
}

QString primeira_maiuscula_locale(const QString& s)
{
    return s.isEmpty() ? s : servicos::maiusculas_locale(s.left(1)) + s.mid(1);
}

} // namespace

void adicionar_sugestao(QStringList& lista, const QString& texto)
{
    if (!texto.isEmpty() && !lista.contains(texto))
        lista.append(texto);
}

QStringList cortar_sugestoes(const QString& sugestao, const QString& palavra_erro)
{
    QStringList lista;
    if (sugestao.isEmpty())
        return lista;
    const bool inteira = palavra_erro == descodificar_literal(textos::txt_erro_sugestao_inteira) ||
                         palavra_erro == u" ,"_s;
    QString s = sugestao;
    for (qsizetype p = s.indexOf(u','); p >= 0; p = s.indexOf(u',')) {
        adicionar_sugestao(lista, inteira ? s : s.left(p));
        s.remove(0, p + 2); // the comma and the space of ", "
    }
    adicionar_sugestao(lista, s);
    return lista;
}

bool modo_remover_espacos(const QString& palavra_erro, const QStringList& sugestoes)
{
    return palavra_erro.trimmed().isEmpty() && !sugestoes.isEmpty() &&
           sugestoes.first() == sugestao_apagar_espacos;
}

PosicaoEditor posicao_no_editor(QStringView texto, qsizetype posicao)
{
    const qsizetype p = posicao < 1 ? 1 : posicao;
    const qsizetype quebras = texto.left(p).count(u'|');
    return {p - 1, p - 1 + quebras};
}

QString texto_linhas(QStringView texto_editor)
{
    QString t = texto_editor.toString();
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(u'\r', u'\n');
    return t;
}

QString texto_crlf(QStringView texto)
{
    return texto.toString().replace(u'\n', u"\r\n"_s);
}

qsizetype descontar_aspas(qsizetype inicio, QStringView texto)
{
    if (inicio <= 0 || texto.isEmpty())
        return inicio < 0 ? 0 : inicio;
    const qsizetype i = std::clamp<qsizetype>(inicio - 2, 1, texto.size());
    return texto[i - 1] == u'"' ? inicio - 1 : inicio;
}

QString texto_sem_aspas_tags(QStringView texto)
{
    QString t = texto.toString();
    t.replace(u'"', u' ');
    return servicos::remover_tags(t).trimmed();
}

bool inicio_de_frase(qsizetype inicio_erro, QStringView legenda)
{
    bool f = inicio_erro == 1;
    const QString l = legenda.toString().replace(u'|', u"  "_s);
    for (qsizetype k = std::min(inicio_erro - 1, l.size()); k >= 1; --k) {
        const QChar c = l[k - 1];
        if (c == u'.' || c == u'!' || c == u'?' || c == u'-')
            return true;
        f = false;
        if (servicos::e_letra(QStringView(&c, 1)))
            break;
    }
    return f;
}

bool inicio_de_frase_anterior(const QString* anterior)
{
    if (anterior == nullptr)
        return true;
    const QString t = texto_sem_aspas_tags(*anterior);
    if (t.isEmpty())
        return true;
    const QChar c = t.back();
    return fim_de_frase(c) || !e_minuscula_ascii(c);
}

void troca_ordem_sugestoes(QStringList& lista, qsizetype i)
{
    if (i > 0 && i < lista.size())
        lista.swapItemsAt(0, i);
}

qsizetype ajustar_sugestoes(QStringList& lista, const ContextoSugestoes& c)
{
    const bool sem_sugestao =
        lista.size() == 1 && lista.first() == descodificar_literal(textos::txt_sem_sugestao);
    if (c.sugestao == sugestao_apagar_espacos_nr || c.sugestao == sugestao_apagar_espacos)
        return c.inicio_erro_texto;
    const bool caixa = c.mensagem_erro.contains(descodificar_literal(textos::txt_marca_caixa));
    const bool sem_minuscula =
        c.mensagem_erro.contains(descodificar_literal(textos::txt_marca_sem_minuscula));
    if (!sem_sugestao) {
        const QStringList iniciais = lista;
        for (qsizetype i = 0; i < iniciais.size(); ++i) {
            const QString r = ajustar_maiusculas_sugestao(c.erro, iniciais.at(i));
            if (caixa)
                adicionar_sugestao(lista, r);
            else
                lista[i] = r;
        }
        const QString* anterior = c.anterior ? &*c.anterior : nullptr;
        const bool anterior_fecha_frase =
            c.posicao == 1 && anterior && !anterior->isEmpty() && fim_de_frase(anterior->back());
        const QStringList passagem = lista;
        for (const QString& s : passagem) {
            if (!sem_minuscula && (s.startsWith(u'L') || s.startsWith(u'I'))) {
                const QString m = servicos::minusculas_locale(s);
                if (m != s && m != c.erro && !anterior_fecha_frase)
                    adicionar_sugestao(lista, m);
            }
            if (caixa && (s.startsWith(u'i') || s.startsWith(u'l'))) {
                const QString m = servicos::minusculas_locale(s);
                if (m != s)
                    adicionar_sugestao(lista, m);
                if (s != servicos::maiusculas_locale(s))
                    adicionar_sugestao(lista, primeira_maiuscula_locale(s));
            }
        }
    }
    if (!caixa)
        return c.inicio_erro_texto;

    qsizetype inicio = c.inicio_erro_texto;
    if (inicio > 0 && c.texto.startsWith(u'<'))
        inicio = 0;
    inicio = descontar_aspas(inicio, c.texto);
    if (inicio != 0) {
        if (inicio_de_frase(inicio + 1, c.texto)) {
            for (qsizetype i = 0; i < lista.size(); ++i) {
                if (!lista.at(i).isEmpty() && e_maiuscula_ascii(lista.at(i).front())) {
                    troca_ordem_sugestoes(lista, i);
                    break;
                }
            }
        }
    }
    else {
        const QString* anterior = c.anterior ? &*c.anterior : nullptr;
        if (inicio_de_frase_anterior(anterior)) {
            for (qsizetype i = 0; i < lista.size(); ++i) {
                if (!lista.at(i).isEmpty() && !e_minuscula_ascii(lista.at(i).front())) {
                    troca_ordem_sugestoes(lista, i);
                    break;
                }
            }
        }
    }
    return inicio;
}

Substituicao substituicao_com_quebras(QStringView texto, qsizetype inicio, qsizetype comprimento,
                                      const QString& por)
{
    inicio = std::clamp<qsizetype>(inicio, 0, texto.size());
    comprimento = std::clamp<qsizetype>(comprimento, 0, texto.size() - inicio);
    const QStringView antigo = texto.mid(inicio, comprimento);
    if (!antigo.contains(u'\n') || por.contains(u'\n'))
        return {inicio, comprimento, por};

    // The words kept at the head and the tail; a break reads as the space it stands for.
    const auto igual = [](QChar a, QChar b) {
        return servicos::minuscula_locale(a == u'\n' ? QChar(u' ') : a) ==
               servicos::minuscula_locale(b);
    };
    const qsizetype n = antigo.size();
    const qsizetype m = por.size();
    qsizetype cabeca = 0;
    while (cabeca < std::min(n, m) && igual(antigo[cabeca], por[cabeca]))
        ++cabeca;
    qsizetype cauda = 0;
    while (cauda < std::min(n, m) - cabeca && igual(antigo[n - 1 - cauda], por[m - 1 - cauda]))
        ++cauda;

    QString novo = por;
    const auto espaco_mais_proximo = [&novo](qsizetype k) -> qsizetype {
        for (qsizetype d = 0; d <= std::max(k, novo.size()); ++d) {
            for (const qsizetype j : {k - d, k + d}) {
                if (j >= 0 && j < novo.size() && novo[j] == u' ')
                    return j;
            }
        }
        return -1;
    };
    bool antes_livre = inicio > 0 && texto[inicio - 1] == u' ';
    bool depois_livre = inicio + comprimento < texto.size() && texto[inicio + comprimento] == u' ';
    bool antes = false;
    bool depois = false;
    for (qsizetype k = 0; k < n; ++k) {
        if (antigo[k] != u'\n')
            continue;
        qsizetype alvo = -1;
        if (k < cabeca)
            alvo = k;
        else if (k >= n - cauda)
            alvo = m - (n - k);
        else
            alvo = espaco_mais_proximo(k);
        if (alvo >= 0 && novo[alvo] == u' ') {
            novo[alvo] = u'\n';
        }
        else if (antes_livre && (!depois_livre || 2 * k < n)) {
            // No space in the replacement: the nearer space outside the span.
            antes = true;
            antes_livre = false;
        }
        else if (depois_livre) {
            depois = true;
            depois_livre = false;
        }
    }
    if (antes) {
        --inicio;
        ++comprimento;
        novo.prepend(u'\n');
    }
    if (depois) {
        ++comprimento;
        novo.append(u'\n');
    }
    return {inicio, comprimento, novo};
}

QString remover_espacos_duplos(QString texto)
{
    for (int i = 0; i < passagens_espacos; ++i)
        texto = servicos::substituir_exacto(texto, u"  ", u" ");
    return texto;
}

ParesCorrigirSempre ler_corrigir_sempre(const QStringList& linhas)
{
    const QString sep = descodificar_literal(textos::txt_sep_tempo);
    ParesCorrigirSempre pares;
    for (const QString& linha : linhas) {
        const qsizetype p = linha.indexOf(sep);
        pares.erros.append(p < 0 ? QString() : linha.left(p));
        pares.sugestoes.append(linha.mid(p < 0 ? inicio_sem_separador : p + salto_separador));
    }
    return pares;
}

ParesCorrigirSempre carregar_corrigir_sempre(const QString& pasta)
{
    const QString f = pasta + descodificar_literal(textos::txt_ficheiro_corrigir_sempre);
    if (servicos::tamanho_ficheiro(f) < 0)
        return {};
    return ler_corrigir_sempre(servicos::dividir_linhas(servicos::ler_texto_ansi(f)));
}

QStringList carregar_lista_ignorar(const QString& pasta)
{
    const QString f = pasta + descodificar_literal(textos::txt_ficheiro_ignorar_sempre);
    if (servicos::tamanho_ficheiro(f) < 0)
        return {};
    return servicos::dividir_linhas(servicos::ler_texto_ansi(f));
}

QString texto_uma_linha(QStringView texto)
{
    QString t = texto.toString();
    for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(u'"'), QChar(0x2028), QChar(0x2029)})
        t.replace(c, u' ');
    return t.trimmed();
}

QString argumento_programa_palavra(QStringView palavra)
{
    const QString p = texto_uma_linha(palavra);
    const QString f = servicos::minusculas_acentos(p);
    QString extra;
    if (!f.isEmpty() && f.front() != p.front())
        extra = descodificar_literal(textos::txt_separador_palavra) + p;
    return f + extra + u' ';
}

} // namespace analise
