#!/usr/bin/env python3
"""Generates regras_palavras_gerundio.tsv: auxiliary + gerund -> auxiliary + "a" + infinitive
("está fazendo" -> "está a fazer", "anda dizendo" -> "anda a dizer"), for the verbs listed here
and the frequent verbs the dictionary knows; and the same with a pronoun joined to the gerund
("está dizendo-me" -> "está a dizer-me"), which the search forms see as one word. A pair that the
Brazilian-words table already reports is left out (run gerar_regras_brasileiras.py first)."""
import os
from regras_comum import PASTA_TABELAS, dicionario, escrever_tabela, gerundio, verbos_frequentes

TIPO = "txt_tipo_gerundio"

ESTAR = ["estou", "estás", "está", "estamos", "estão", "estava", "estavas", "estávamos",
         "estavam", "estive", "esteve", "estar"]
OUTROS = ["ando", "andas", "anda", "andam", "andava", "fica", "ficou", "fiquei", "ficaram",
          "continuo", "continua", "continuam", "continuou"]

# Verbs whose progressive forms are frequent in dialogue; the first group also goes with
# "andar", "ficar" and "continuar".
VERBOS_COMUNS = ["fazer", "falar", "dizer", "pensar", "tentar", "trabalhar", "procurar",
                 "esperar", "olhar", "brincar", "mentir", "chorar", "ouvir", "ver", "seguir"]
VERBOS_ESTAR = VERBOS_COMUNS + [
    "dormir", "comer", "beber", "sair", "chegar", "morrer", "rir", "correr", "jogar", "ler",
    "escrever", "ajudar", "perguntar", "pedir", "estudar", "conversar", "sonhar", "viver",
    "ficar", "tomar", "usar", "cuidar", "preparar", "dançar", "cantar", "vir", "ir",
    "acontecer", "começar", "perder", "ganhar", "voltar", "entrar", "mudar", "sentir",
    "gostar", "passar", "levar", "trazer", "dar", "pôr", "chover", "fugir", "lutar", "matar",
    "roubar", "aprender", "ensinar", "ligar", "tocar", "vender", "comprar", "pagar", "gravar",
    "sangrar", "respirar", "sofrer", "crescer", "melhorar", "piorar", "funcionar", "mexer",
    "planear", "tramar", "esconder", "guardar", "vigiar", "seguir", "conduzir", "ouvir",
    "escutar", "assistir", "imaginar", "exagerar", "gozar", "ameaçar", "acusar", "proteger",
    "ser", "ter",
]
# Further verbs that dialogue puts in the progressive.
VERBOS_DIALOGO = """abrir fechar acabar acordar aceitar achar acreditar agarrar aguentar amar andar
apanhar apagar aparecer apontar apostar arranjar arrumar assustar atacar atirar atrasar avisar
bater beijar berrar bloquear buscar caçar cair calar caminhar carregar casar chamar chatear
cheirar cobrar combinar comemorar comentar complicar confiar conhecer conseguir consertar
construir contar controlar convencer copiar cortar cozinhar criar culpar curar decidir defender
deitar deixar derreter descansar descer desenhar desistir desligar desmaiar destruir discutir
disparar distrair divertir duvidar empurrar encher enganar engolir ensaiar entender enterrar
entregar enviar errar escapar escolher esfregar espiar esquecer estragar evitar explicar explodir
falhar fingir flutuar fumar gastar gemer gritar incomodar insinuar insistir inventar investigar
jantar julgar juntar lavar levantar limpar magoar mandar manter marcar medir morder mostrar nadar
namorar negociar negar nevar notar obedecer observar ocupar odiar operar organizar parar partir
passear pegar perceber perseguir pescar pintar planear poupar praticar precisar preocupar
pressionar prometer provocar puxar queimar reagir receber reclamar recuperar regressar relaxar
repetir resistir resolver responder rezar rodar saltar salvar secar segurar servir soltar sorrir
subir sufocar sujar suar terminar testar tirar tossir tratar travar treinar tremer trocar viajar
visitar voar vomitar""".split()
# The variants with a pronoun joined to the gerund: these auxiliary forms, the verbs that most
# often take a pronoun, and these pronouns.
ESTAR_ENCLISE = ["estou", "estás", "está", "estava", "estão"]
VERBOS_ENCLISE = """dizer fazer pedir olhar chamar ajudar seguir ouvir ver esperar mentir
perguntar procurar enganar tentar deixar levar mostrar explicar contar dar mandar magoar
ameaçar acusar provocar chatear gozar incomodar preocupar sentir esconder distrair divertir
vigiar proteger matar beijar tocar tratar""".split()
PRONOMES = ["me", "te", "se", "lhe", "nos"]


def main():
    pt = dicionario("pt_PT")
    verbos = [v for v in dict.fromkeys(VERBOS_ESTAR + verbos_frequentes() + VERBOS_DIALOGO)
              if pt.conhece(gerundio(v))]
    linhas = []
    for aux in ESTAR:
        for verbo in verbos:
            linhas.append((f"{aux} {gerundio(verbo)}", f"{aux} a {verbo}", TIPO))
    # "andar", "ficar" and "continuar" with the commonest verbs.
    for aux in OUTROS:
        for verbo in dict.fromkeys(VERBOS_COMUNS + verbos_frequentes()):
            linhas.append((f"{aux} {gerundio(verbo)}", f"{aux} a {verbo}", TIPO))
    for aux in ESTAR_ENCLISE:
        for verbo in VERBOS_ENCLISE:
            for pronome in PRONOMES:
                linhas.append((f"{aux} {gerundio(verbo)}-{pronome}",
                               f"{aux} a {verbo}-{pronome}", TIPO))
    with open(os.path.join(PASTA_TABELAS, "regras_palavras_brasileiras.tsv"), encoding="utf-8") as f:
        brasileiras = {l.split("\t")[0] for l in f if not l.startswith("#")}
    linhas = [l for l in linhas if l[0] not in brasileiras]
    n = escrever_tabela("regras_palavras_gerundio",
                        ["Generated by tools/gerar_regras_gerundio.py; edit the script, not this file."],
                        linhas)
    print("regras_palavras_gerundio", n)


if __name__ == "__main__":
    main()
