/* Lists the paper catalog, edits a copy of an entry, and watches it being loaded into a tray. */
#include <pcat/pcat.h>

#include <stdio.h>
#include <stdlib.h>

/* Ends the program on any failure, so the code after a check may rely on the outputs being set. */
static void check(TessoraResult result, const char *doing) {
    if (result != TESSORA_RESULT_OK) {
        fprintf(stderr, "%s failed with result %d\n", doing, result);
        exit(EXIT_FAILURE);
    }
}

/* Texts may be NULL, which printf must not get for %s. */
static const char *shown(const char *text) {
    return text ? text : "-";
}

static void print_catalog(TessoraServerHandle *server) {
    char *columns[] = {"size", "weight", "coating"};
    int32 *ids = NULL;
    char **names = NULL;
    PC_DisplayRow *rows = NULL;
    int32 count = 0;
    check(PCAT_getAllRows(server, "en", columns, 3, (void *)&ids, (void *)&names, (void *)&rows,
                          &count, NULL),
          "Reading the catalog");

    printf("%4s  %-20s%10s%10s%10s\n", "MID", "name", columns[0], columns[1], columns[2]);
    for (int32 i = 0; i < count; ++i) {
        printf("%4d  %-20s", ids[i], shown(names[i]));
        /* Cells come in the order of the columns asked for, which is also that of the heading
           above. */
        for (int32 column = 0; column < rows[i].numValues; ++column)
            printf("%10s", shown(rows[i].vecValues[column]));
        printf("\n");
    }

    /* All three arrays are ours to release. The names and rows need the count, as they own further
       memory for each entry. */
    tessora_core_free(ids);
    freeStringList(names, count);
    PCAT_freeRows(rows, count);
}

static int32 make_renamed_copy(TessoraServerHandle *server, int32 original, char *new_name) {
    TessoraNBTicket ticket = {0};
    int32 copy = 0;
    /* With a ticket the call only starts here, and copy must not be read before the wait is over.
       The wait then replaces result with the final one, so the single check below covers both a
       failed start and a failed call. */
    TessoraResult result = PCAT_cloneRow(server, original, &copy, &ticket);
    if (result == TESSORA_RESULT_OK) /* it has started; nb_poll and nb_cancel work from here on */
        nb_wait_check_progress_and_destroy(&ticket, NULL, NULL, &result);
    check(result, "Cloning an entry");

    char *name = NULL;
    check(PCAT_putPCValue(server, "en", copy, "name", new_name, NULL), "Renaming the copy");
    check(PCAT_getPCValue(server, "en", copy, "name", &name, NULL), "Reading the name back");
    printf("\nEntry %d is a copy of %d, and is now called \"%s\".\n", copy, original, shown(name));
    /* The text was allocated for us by PCAT_getPCValue. */
    tessora_core_free(name);
    return copy;
}

/* Runs on a thread of the library. One event is all that we are after. */
static void on_tray_changed(TessoraPCATTrayEvent *event, void *ticket) {
    if (event->pcTrayInfo)
        printf("Event: tray %d now holds \"%s\".\n", event->tray_num,
               shown(event->pcTrayInfo->text1));
    /* The ticket is the one load_and_watch waits on, so canceling it is what ends that wait. */
    nb_cancel(ticket);
}

static void load_and_watch(TessoraServerHandle *server, int32 tray, int32 entry) {
    TessoraNBTicket ticket = {0};
    /* The ticket is passed twice: as the callback's own argument, and as the ticket of the call.
       It lives on this stack, so the function must not return before the last callback has. */
    check(PCAT_getTrayEvents(server, "en", on_tray_changed, &ticket, &ticket), "Subscribing");
    /* Without this wait the tray could change before anyone listens, and the event would never
       come. */
    check(nb_wait_until_listening(&ticket), "Waiting for the subscription");
    check(PCAT_assignTrayInTable(server, tray, entry, NULL), "Loading the tray");
    /* Returns once the callback has canceled the subscription, and no callback runs after it. */
    check(nb_wait_check_progress_and_destroy(&ticket, NULL, NULL, NULL), "Waiting for the event");
}

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s SOCKET\n", argv[0]);
        return EXIT_FAILURE;
    }
    TessoraServerHandle *server = NULL;
    check(tessora_open(argv[1], &server), "Connecting");

    print_catalog(server);
    /* The copy is made and renamed before the tray is loaded. With a fresh sample service it
       becomes entry 113, and the event names tray 2 and "Brochure Silk". */
    load_and_watch(server, 2, make_renamed_copy(server, 104, "Brochure Silk"));

    check(tessora_close(server), "Closing");
    return EXIT_SUCCESS;
}
