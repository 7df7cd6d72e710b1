#include "analysis/construcoes_interno.h"
#include "analysis/detectores.h"
#include "analysis/detectores_apoio.h"
#include "textos/regras.h"

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace analise {

void detectar_lapsos_gramaticais(const EntradaDetector& e, const Palavras& w, RelatorErros& relator)
{
    const QStringView t = e.texto;
    // The type text is deciphered only for a report.
    const auto tipo = [] { return apoio::texto(textos::txt_tipo_erro_comum); };
    const auto unidade_tempo = [](QStringView x) {
        return uma_de(x, {u"anos", u"meses", u"semanas", u"dias", u"horas", u"minutos", u"segundos",
                          u"séculos", u"décadas", u"tempos", u"instantes"});
    };
    const auto quantidade = [](QStringView x) {
        return uma_de(x, {u"dois",    u"duas",   u"três",   u"quatro",   u"cinco",     u"seis",
                          u"sete",    u"oito",   u"nove",   u"dez",      u"onze",      u"doze",
                          u"quinze",  u"vinte",  u"trinta", u"quarenta", u"cinquenta", u"cem",
                          u"mil",     u"muitos", u"muitas", u"uns",      u"umas",      u"alguns",
                          u"algumas", u"vários", u"várias", u"tantos",   u"tantas",    u"poucos",
                          u"poucas",  u"meia"}) ||
               (!x.isEmpty() && x.front().isDigit());
    };
    const auto participio = [](QStringView x) {
        for (QStringView fim : {u"ado", u"ada", u"ados", u"adas", u"ido", u"ida", u"idos", u"idas"})
            if (x.size() > fim.size() + 2 && x.endsWith(fim, Qt::CaseInsensitive))
                return true;
        return uma_de(x,
                      {u"feito", u"feita",   u"dito",    u"dita",   u"posto",  u"posta",   u"visto",
                       u"vista", u"escrito", u"escrita", u"aberto", u"aberta", u"coberto", u"pago",
                       u"paga",  u"gasto",   u"ganho",   u"morto",  u"sido",   u"tido"});
    };
    for (std::size_t i = 0; i < w.size(); ++i) {
        const QStringView a = w[i].texto;
        const auto seguinte = [&](std::size_t k) -> QStringView {
            return k < w.size() && !w[k].pontuacao_antes ? w[k].texto : QStringView();
        };

        // Impersonal "haver" in the plural: "Haviam pessoas" -> "Havia pessoas"; "haviam
        // feito" (the auxiliary) and "haviam de" are right.
        static const std::array<std::pair<QStringView, QStringView>, 6> haver{
            {{u"haviam", u"havia"},
             {u"houveram", u"houve"},
             {u"haverão", u"haverá"},
             {u"haveriam", u"haveria"},
             {u"houvessem", u"houvesse"},
             {u"hajam", u"haja"}}};
        for (const auto& [plural, singular] : haver) {
            if (!igual(a, plural))
                continue;
            const QStringView b = seguinte(i + 1);
            if (b.isEmpty() || participio(b) || uma_de(b, {u"de", u"se", u"sido"}) ||
                b.contains(u'-'))
                break;
            apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo(), a.toString(),
                            caixa_de(singular.toString(), a));
            break;
        }

        // Impersonal "fazer" of elapsed time: "Fazem dois anos que" -> "Faz dois anos que".
        static const std::array<std::pair<QStringView, QStringView>, 8> fazer{
            {{u"fazem", u"faz"},
             {u"fizeram", u"fez"},
             {u"faziam", u"fazia"},
             {u"farão", u"fará"},
             {u"fariam", u"faria"},
             {u"fizessem", u"fizesse"},
             {u"façam", u"faça"},
             {u"fizerem", u"fizer"}}};
        for (const auto& [plural, singular] : fazer) {
            if (!igual(a, plural))
                continue;
            std::size_t k = i + 1;
            while (k <= i + 2 &&
                   uma_de(seguinte(k), {u"hoje", u"já", u"agora", u"amanhã", u"ontem", u"anteontem",
                                        u"quase", u"agora", u"exactamente", u"exatamente",
                                        u"precisamente", u"justamente", u"mesmo", u"ainda", u"lá"}))
                ++k;
            const bool numero = quantidade(seguinte(k));
            if (numero)
                ++k;
            // "que" or "desde" after the unit: "fazem anos" alone is a birthday. With nothing
            // before that could be its subject, a number and a unit are a span: "Fazem dois
            // anos em março.", "Fizeram ontem três meses." ("Eles fazem dois anos").
            const bool sem_sujeito = w[i].inicio_frase && (i == 0 || w[i].pontuacao_antes);
            if (unidade_tempo(seguinte(k)) &&
                (uma_de(seguinte(k + 1), {u"que", u"desde"}) || (numero && sem_sujeito)))
                apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo(), a.toString(),
                                caixa_de(singular.toString(), a));
            break;
        }

        // "mau" before a participle, inside a sentence and without a determiner before it:
        // "mau feito" -> "mal feito"; "mau estado", "mau pedido" are nouns.
        if (igual(a, u"mau") && !w[i].inicio_frase && participio(seguinte(i + 1)) &&
            !uma_de(seguinte(i + 1),
                    {u"pedido",  u"estado",  u"resultado", u"bocado",  u"olhado", u"partido",
                     u"sentido", u"passado", u"tratado",   u"grado",   u"fado",   u"pecado",
                     u"soldado", u"mercado", u"recado",    u"cuidado", u"marido", u"ruído",
                     u"vestido", u"ouvido",  u"agrado",    u"legado",  u"achado", u"bom-bocado"}) &&
            !(i > 0 && !w[i].pontuacao_antes &&
              uma_de(w[i - 1].texto, {u"o", u"um", u"do", u"no", u"pelo", u"num", u"dum", u"este",
                                      u"esse", u"aquele", u"que", u"tão", u"muito", u"mais",
                                      u"menos", u"de", u"seu", u"teu", u"meu"})))
            apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo(), a.toString(),
                            caixa_de(u"mal"_s, a));

        // "à" for "há" before a span of time: "à dois anos" -> "há dois anos"; "à uma hora" is
        // a time of day.
        if (igual(a, u"à")) {
            const QStringView b = seguinte(i + 1);
            const bool tempo = (quantidade(b) && unidade_tempo(seguinte(i + 2))) ||
                               (uma_de(b, {u"muito", u"bastante", u"algum", u"quanto"}) &&
                                uma_de(seguinte(i + 2), {u"tempo", u"tempos"})) ||
                               uma_de(b, {u"pouco", u"bocado"}) || unidade_tempo(b) ||
                               (uma_de(b, {u"meia"}) && uma_de(seguinte(i + 2), {u"hora"}));
            if (tempo)
                apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo(),
                                trecho_entre(t, w[i], w[i + 1]),
                                caixa_de(u"há "_s, a) + b.toString());
        }

        // "daqui há" for "daqui a": the future takes the preposition. The span after it goes
        // with the finding: "Daqui há um mês" -> "Daqui a um mês".
        if (igual(a, u"daqui") && igual(seguinte(i + 1), u"há")) {
            const QStringView n = seguinte(i + 2);
            const bool periodo =
                (quantidade(n) || uma_de(n, {u"um", u"uma", u"meia", u"meio"})) &&
                (unidade_tempo(seguinte(i + 3)) ||
                 uma_de(seguinte(i + 3), {u"ano", u"mês", u"semana", u"dia", u"hora", u"minuto",
                                          u"segundo", u"século", u"década", u"instante"}));
            const std::size_t fim = periodo ? i + 3 : i + 1;
            QString sugestao = caixa_de(u"daqui a"_s, a);
            if (periodo)
                sugestao += u' ' + trecho_entre(t, w[i + 2], w[fim]);
            apoio::reportar(e.nr_linha, relator, w[i].inicio, tipo(), trecho_entre(t, w[i], w[fim]),
                            sugestao);
        }
    }
}

void detectar_lapsos_gramaticais(const EntradaDetector& e, RelatorErros& relator)
{
    detectar_lapsos_gramaticais(e, palavras_do_texto(e.texto), relator);
}

} // namespace analise
