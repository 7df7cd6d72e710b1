#!/usr/bin/env python3
"""Generates the generated part of regras_erros_comuns.tsv (verb forms written wrongly);
the rows above its marker are written by hand and kept:
- the second person of the past split by a hyphen as if "te" followed ("fizes-te" for
  "fizeste"), for verbs whose present never ends that way;
- "tu" with the plural ending "-stes" ("tu fizestes" for "tu fizeste");
- the past of "-ir" verbs written "-io" ("decidio" for "decidiu");
- the infinitive after "se"/"quando" where the future subjunctive belongs ("se eu ver" for
  "se eu vir", "quando tu ter" for "quando tu tiveres");
- an infinitive joined to "o"/"a" without the change it takes ("fazer-lo", "faze-lo" for
  "fazê-lo"), "-mos" keeping its "s" before "nos" ("encontramos-nos" for "encontramo-nos"),
  and the participles "chego", "trago", "pego" after "ter"/"haver".
- the second person of the past with the plural ending alone ("fizestes", "falastes"):
  "vós" is gone from European dialogue, so the form is a slip for "fizeste"; also with a
  pronoun joined ("fizestes-me"). "destes" is also "de" + "estes", and "fostes", "vistes" and
  "destes" are the plural still heard in the north, so these three only where the person is
  plainly "tu" ("tu fostes", "fostes tu", "fostes sozinho", "tu não destes");
- "à" for "há" before a span of time ("à dois anos", "à muito tempo").
A corrected form is kept only when the European dictionary knows it."""
from regras_comum import dicionario, escrever_com_manuais, preterito_tu, verbos_frequentes

TIPO = "txt_tipo_erro_comum"

# second person singular of the past of verbs whose present 2nd person is different
PRETERITOS = """fizeste disseste estiveste tiveste soubeste quiseste pudeste puseste trouxeste
vieste viste deste coubeste houveste ouviste saíste pediste dormiste mentiste sentiste
abriste partiste decidiste conseguiste preferiste fugiste subiste desististe descobriste
insististe permitiste destruíste traíste vestiste serviste seguiste repetiste admitiste
assististe caíste distraíste cumpriste dividiste fingiste construíste
conduziste produziste reduziste introduziste traduziste""".split()
VERBOS_IR = """decidir partir abrir sentir pedir dormir mentir conseguir preferir fugir subir
desistir descobrir insistir permitir destruir vestir servir seguir repetir admitir assistir
cumprir dividir fingir construir conduzir produzir reduzir traduzir introduzir proibir
resistir existir discutir ferir divertir agredir competir sumir unir curtir""".split()
# infinitive -> (future subjunctive 1st/3rd person, 2nd person); "vir" is left out, since
# "se eu vir" is the future subjunctive of "ver"
CONJUNTIVO = {
    "ver": ("vir", "vires"), "fazer": ("fizer", "fizeres"), "ter": ("tiver", "tiveres"),
    "poder": ("puder", "puderes"), "saber": ("souber", "souberes"), "querer": ("quiser", "quiseres"),
    "estar": ("estiver", "estiveres"), "dizer": ("disser", "disseres"), "trazer": ("trouxer", "trouxeres"),
    "pôr": ("puser", "puseres"), "ser": ("for", "fores"),
    "ir": ("for", "fores"), "dar": ("der", "deres"), "haver": ("houver", "houveres"),
    "manter": ("mantiver", "mantiveres"), "conseguir": ("conseguir", "conseguires"),
}


# Past forms whose "-stes" is also a plural still in use ("vós fostes") or another word
# ("destes" = "de estes"): corrected only where the person is plainly "tu".
PLURAIS_VIVOS = ["foste", "viste", "deste"]
PRONOMES_STES = ["me", "te", "lhe", "nos", "o", "a"]

# Infinitives that often take "o", "a", "os", "as" after them.
VERBOS_LO = """fazer ver matar dizer encontrar conhecer ajudar levar trazer pôr deixar chamar
salvar proteger buscar apanhar perder esquecer beijar abraçar prender vender comprar ler
escrever receber convencer resolver mandar tirar guardar esconder mostrar partir abrir ouvir
seguir servir descobrir destruir""".split()
# First person plural forms that take "nos": the "s" of "-mos" falls before it.
PLURAIS_NOS = """vamos sentamos encontramos conhecemos vemos juntamos despedimos casamos
lembramos esquecemos preocupamos mudamos levantamos deitamos perdemos escondemos divertimos
beijamos falamos calamos acalmamos""".split()


def enclise(infinitivo, pronome):
    """Infinitive with a pronoun "o"/"a"/"os"/"as" joined: fazer -> fazê-lo."""
    if infinitivo == "pôr":
        return "pô-l" + pronome
    base, vogal = infinitivo[:-2], infinitivo[-2]
    acento = {"a": "á", "e": "ê", "i": "i"}[vogal]
    return f"{base}{acento}-l{pronome}"


QUANTIDADES = """um uma dois duas três quatro cinco seis sete oito nove dez onze doze treze catorze
quinze dezasseis dezassete dezoito dezanove vinte trinta quarenta cinquenta sessenta cem mil
uns umas alguns algumas muitos muitas poucos poucas vários várias tantos tantas""".split()
UNIDADES = """segundos minutos horas dias semanas meses anos séculos gerações décadas""".split()
TEMPO_SOLTO = ["à muito", "à pouco", "à bocado", "à pouco tempo", "à muito tempo",
               "à tanto tempo", "à quanto tempo", "à anos", "à meses", "à dias", "à séculos",
               "à semanas", "à um minuto", "à uma hora", "à um ano", "à um mês", "à um dia",
               "à uma semana", "à um bocado", "à mais de", "à menos de", "à cerca de",
               "à meia hora", "à uns tempos", "à algum tempo", "à imenso tempo",
               "à bastante tempo", "à demasiado tempo"]


def verbos_regulares(pt):
    """The frequent verbs and those of the gerund table whose past is regular (the dictionary
    knows their "-ram"): "ver" and "ter" are not, so "vestes" and "testes" never become rules."""
    from gerar_regras_gerundio import VERBOS_DIALOGO, VERBOS_ESTAR
    return [v for v in dict.fromkeys(verbos_frequentes() + VERBOS_ESTAR + VERBOS_DIALOGO)
            if v.endswith(("ar", "er", "ir")) and pt.conhece(v[:-1] + "ram")]


def main():
    pt = dicionario("pt_PT")
    br = dicionario("pt_BR")

    def desconhecida(p):
        return not pt.conhece(p) and not br.conhece(p)

    linhas = []
    for p in PRETERITOS:
        erro = p[:-2] + "-te"
        if pt.conhece(p):
            linhas.append((erro, p, TIPO))
    for p in PRETERITOS:
        if pt.conhece(p):
            linhas.append((f"tu {p}s", f"tu {p}", TIPO))
    for v in VERBOS_IR:
        certo = v[:-2] + "iu"
        erro = v[:-2] + "io"
        if pt.conhece(certo) and desconhecida(erro):
            linhas.append((erro, certo, TIPO))
    for inf, (terceira, segunda) in CONJUNTIVO.items():
        if inf == terceira:
            continue
        for conj in ["se", "quando", "assim que", "enquanto"]:
            for pessoa, forma in [("eu", terceira), ("ele", terceira), ("ela", terceira), ("tu", segunda)]:
                linhas.append((f"{conj} {pessoa} {inf}", f"{conj} {pessoa} {forma}", TIPO))
    # "fazer-lo" and "faze-lo" for "fazê-lo"
    for inf in VERBOS_LO:
        for pron in ["o", "a", "os", "as"]:
            certo = enclise(inf, pron)
            if not pt.conhece(certo):
                continue
            linhas.append((f"{inf}-l{pron}", certo, TIPO))
            sem_acento = certo.replace("á-", "a-").replace("ê-", "e-").replace("ô-", "o-")
            if sem_acento != certo:
                linhas.append((sem_acento, certo, TIPO))
    for p in dict.fromkeys(PRETERITOS + [preterito_tu(v) for v in verbos_regulares(pt)]):
        if pt.conhece(p) and p not in PLURAIS_VIVOS:
            linhas.append((p + "s", p, TIPO))
            linhas += [(f"{p}s-{pron}", f"{p}-{pron}", TIPO) for pron in PRONOMES_STES
                       if pt.conhece(f"{p}-{pron}")]
    for p in PLURAIS_VIVOS:
        for antes in ["tu", "tu não", "tu já", "tu nunca", "tu também", "tu é que"]:
            linhas.append((f"{antes} {p}s", f"{antes} {p}", TIPO))
        if p != "deste":  # "qual destes tu queres"
            for depois in ["tu", "sozinho", "sozinha"]:
                linhas.append((f"{p}s {depois}", f"{p} {depois}", TIPO))
    for q in QUANTIDADES:
        for u in UNIDADES:
            linhas.append((f"à {q} {u}", f"há {q} {u}", TIPO))
    for u in UNIDADES:
        linhas.append((f"à {u}", f"há {u}", TIPO))
    for frase in TEMPO_SOLTO:
        linhas.append((frase, "há" + frase[1:], TIPO))
    # "encontramos-nos" for "encontramo-nos"
    for forma in PLURAIS_NOS:
        certo = forma[:-1] + "-nos"
        if pt.conhece(certo):
            linhas.append((forma + "-nos", certo, TIPO))
    # "tinha chego" for "tinha chegado", "tinha trago" for "tinha trazido"
    for aux in ["tinha", "tinhas", "tínhamos", "tinham", "tenho", "tens", "tem", "temos", "têm",
                "teria", "ter", "tivesse", "havia", "haviam"]:
        for errado, certo in [("chego", "chegado"), ("trago", "trazido"), ("pego", "apanhado, pegado")]:
            linhas.append((f"{aux} {errado}", f"{aux} {certo}".replace(", ", f", {aux} "), TIPO))
    n = escrever_com_manuais("regras_erros_comuns", "gerar_regras_erros_comuns.py", linhas)
    print("regras_erros_comuns", n)


if __name__ == "__main__":
    main()
