namespace qel::standin {}
