
    GENERAL
    -------
    It is the intent of this specification to secure an emergency generator
    system that has been prototype tested, factory built, production tested
    and site tested, of current commercial design, together with all of the
    accessories necessary for a complete installation as shown on the plans
    and drawings and as specified herein. The equipment shall comply with
    the National Electric Code and with all applicable local codes and
    regulations. All equipment shall be new and of current manufacture. It
    shall be supplied by a national firm that manufactures the generator,
    the controls and the transfer switch, and that assembles the generator
    sets as a matched unit, so that there is one source of responsibility
    for warranty, parts and service through a local representative with
    factory-trained servicemen.


    SUBMITTAL: Submittals shall include specification sheets showing all
    standard and optional accessories to be supplied, schematic wiring
    diagrams, dimension drawings and interconnection diagrams. The
    interconnection diagrams shall identify by terminal number each
    interconnection between the generator set, the transfer switch and the
    remote annunciator panel.


    TESTING: To ensure that the equipment has been designed and built to
    the highest reliability and quality standards, the manufacturer shall
    be responsible for design prototype tests. These tests shall be made on
    prototypes and preproduction models of the same design as the equipment
    specified, and not on the equipment to be delivered, because the tests
    may subject parts of the equipment to stresses beyond those of normal
    operation. Upon request, the manufacturer shall make available the
    certified test records of the prototype tests, which shall include the
    following:

       1. Maximum power (kw).

       2. Maximum starting (kva) at 30% instantaneous voltage dip.

       3. Alternator temperature rise by embedded thermocouple and by
          resistance method per NEMA MG1-22.40 and 16.40.

       4. Governor speed regulation under steady-state and transient
          conditions.

       5. Voltage regulation and generator transient response.

       6. Fuel consumption at no load, 1/4, 1/2, 3/4, and full load.

       7. Harmonic analysis, voltage waveform deviation and telephone
          influence factor.

       8. Three-phase line-to-line short circuit test.

       9. Alternator cooling air flow

      10. Torsional analysis testing to verify that the generator set is
          free of harmful torsional stresses.

      11. Endurance testing.


                                                         page 1 of 6

    WARRANTY: The generator set shall be warranted for a period of one
    year or 1,500 hours of operation, whichever comes first, from the date
    of the site start-up. Optional two-year and five-year warranties shall
    be available on request.



    PRODUCTS
    --------
    The standby generator set(s) shall be rated continuous standby 
    (defined as continuous for the duration of any power outage)
    277/480 volts,  3 phase,  4 wire,   .8 powerfactor,   100 kw,
    125 kva,  150 ampere at 500 feet altitude, 85 degrees Fahrenheit,
    as TARVEK MODEL 100XKA with a 4UA13 generator frame.
    Vibration isolators shall be installed between the engine-generator
    and its welded steel base, or between the base and the floor.


    Final Production Tests: Each generator set shall be tested under
    varying loads with guards and exhaust system in place. Tests include:

       1. Single-step load pickup.

       2. Transient and steady-state governing.

       3. Safety shutdown device testing.

       4. Voltage regulation.

       5. Rated Power.

       6. Maximum Power.

    The test shall be witnessed on request by the owner's representative,
    or a certified test record shall be sent to the engineer before shipment.


    ENGINE: The  478 cubic inch displacement engine shall deliver a
    minimum of  173 hp at a governed speed of 1800 rpm. The engine shall
    be equipped with the following:

    A. Engine-driven or electric fuel transfer pump, fuel filters 
       and electric solenoid fuel shut-off valve.

    B. Isochronous governor capable of 0.5% Steady State frequency
       regulation.

    C.  24 volt positive engagement solenoid shift-starting motor.

    D. 35-ampere minimum automatic battery charging alternator with
       solid-state voltage regulation.

    E. Positive displacement, full pressure lubrication oil pump,
       cartridge oil filters, dipstick, and oil drain.

    F. Dry-type replaceable air cleaner elements.


                                                         page 2 of 6

    Note: Engines that require glow plugs for starting are not acceptable
    where the ten-second transfer requirement of NFPA-99 must be met.

    The naturally aspirated or turbocharged engine shall be fueled
    with No. 2 diesel,  6 cylinders, 4-cycle, and liquid cooled.
    The engine shall be cooled by a unit-mounted radiator, blower fan,
    water pump, thermostat and radiator duct flange, rated to cool the
    engine with up to 0.5 inches of water static pressure on the fan.

    GENERATOR:  The generator shall be a salient-pole, 12-lead
    reconnectable, self-ventilated, drip-proof alternator with amortisseur
    windings and a skewed stator. The insulation shall be Class F as
    defined by the NEMA standard, vacuum impregnated with epoxy varnish
    and fungus resistant per MIL E-4970A. The excitation shall be
    brushless, with a solid-state voltage regulator that holds the
    voltage within 2 % from no load to full load. The regulator shall be
    protected against moisture and dust by a conformal coating. The
    generator and its exciter shall be built as one assembly and shall
    need no adjustment in service.

    On the application of any load up to the rated load, the
    instantaneous voltage dip shall not exceed 20 % and the voltage shall
    recover to within 2 % of rated voltage in one second.

    The generator shall support at least 250 % of rated current for at
    least 10 seconds under a 3 phase symmetrical short circuit, by its
    inherent design or by an optional current boost system.

    The generator shall be protected by a resettable line-current-sensing
    circuit breaker with an inverse time versus current response, which
    shall not reset by itself, so that no voltage returns during service.
    The breaker shall protect the generator from damage by its own high
    current, and shall not trip within the 10 seconds of short circuit
    support, so that the fuses or breakers downstream of the generator
    trip first and selectively clear the fault.

    The generator shall have a single maintenance-free bearing and shall
    be coupled to the engine flywheel housing by a semiflexible coupling
    for permanent alignment.


    CONTROLLER:  A set-mounted controller shall face the right, the left
    or the rear of the set and shall be vibration isolated. Its circuit
    board shall be microprocessor based and conformal coated; relays shall
    be used only in the circuits that carry high current.

    The circuitry shall be of plug-in design for quick replacement, and a
    plug-in test device shall allow the controller to be checked in the
    field, both on the generator set and away from it, without running
    the engine. The controller shall include:

       1. Fused DC circuits.







                                                         page 3 of 6

       2. Complete two-wire start/stop control, which shall operate on
          the closure of a remote contact.

       3. Speed sensing, and a second starter disengagement system that
          works independently of the first, to keep the starter from
          engaging a moving flywheel. The voltage of the battery charging
          alternator shall not be acceptable as a means of speed sensing.

       4. Restarting after a false start: the controller shall let the
          engine come to a complete stop before the starter is engaged
          again.

       5. Cranking cycler with ten-second ON and OFF cranking periods.

       6. Overcrank protection, which shall open the cranking circuit
          after 60 seconds of cranking without a start.

       7. Automatic shutdown of the engine on high coolant temperature,
          low oil pressure or overspeed.

       8. Cool-down timer, factory set at five minutes, which shall keep
          the engine running without load after the load is transferred
          back to the normal source.

       9. Three-position (Automatic - OFF - TEST) selector switch. In the
          Automatic position the generator set shall start on the
          closure of the remote contact and stop when the contact opens
          and the cool-down time has run out. In the OFF position the
          generator set shall stop at once and shall not start, whatever
          the remote contact does; the fault lamps shall be reset in
          this position. In the TEST position the generator set shall
          start and run without load for as long as the switch is held
          there, so that the set can be checked without a power outage
          of the building.

      10. Indicating lights to signal:

               (Switch `OFF' (flashing red))
               (Overcrank (red))
               (Emergency stop (red))
               (High engine temperature (red))
               (Overspeed (red))
               (Low oil pressure (red))
             * (High battery voltage (red))
             * (Low battery voltage (red))
             * (Low fuel (red))
             * (System ready (green))
             * (Anticipatory high water temp. (yellow)) (liquid cooled models)
             * (Anticipatory low oil pressure (yellow))
             * (Low coolant temp. (red)) (liquid cooled models)

         * Required to meet NFPA-99 Regulations.

      11. Test button for indicating lights.

      12. Alarm horn with silencer switch.





                                                         page 4 of 6

    INSTRUMENT PANEL:  A set mounted instrument panel shall include:

       1. Dual range voltmeter + or - 2% accuracy.

       2. Dual range ammeter + or - 2% accuracy.

       3. Voltmeter-ammeter phase selector switch.

       4. Lights to indicate high or low meter scale.

       5. Direct reading pointer-type frequency meter 
          + or - 5% accuracy, 45 to 65 Hz scale.

       6. Panel illuminating lights.

       7. Battery charging meter.

       8. Coolant temperature gauge (liquid cooled models).

       9. Oil pressure gauge.

      10. Running time meter

      11. Voltage adjust rheostat


    ACCESSORIES: The following accessories shall be installed:

       1. Block heater (liquid cooled models), thermostatically
          controlled, to keep the engine warm enough to meet the
          start-up requirement of NFPA-99.

       2. Overvoltage protection, which shall shut the unit down after
          one second of an overvoltage of 15 % or more.


    ACCESSORIES: The following accessories shall be shipped loose:

       1. Battery rack, battery cables and 12-volt batteries with the
          cold-cranking amps that the engine requires at zero degrees
          Fahrenheit, rated per SAE Standard I-537. The batteries shall
          be supplied dry, with the electrolyte shipped separately, so
          that they keep their charge until the set is started up.

       2. 10-ampere automatic float battery charger Model 738105 with
          constant voltage regulation, current limiting, a cranking
          disconnect relay, temperature compensation for ambients from
          - 20 degrees Fahrenheit, a voltmeter and an ammeter, housed
          for conduit installation, as supplied by TARVEK COMPANY.

       3. Gasproof seamless stainless steel flexible exhaust connection
          and a critical-grade silencer, which shall limit the exhaust
          noise to 85 dba measured at 10 feet from the silencer in a
          free field.

       4. 16-light remote annunciator, which shall show every function
          of the controller listed in article 10 together with line
          power and generator power, with a lamp test switch and a horn
          silence switch, as required by NFPA-99 for emergency power
          systems.

                                                         page 5 of 6

       5. Two flexible fuel lines.

       6. Fuel transfer tank ( 100  gallon) with a motor driven positive
          displacement pump, with a float switch that runs the pump and
          a sight glass or level gauge on the tank.



    EXECUTION:
    ----------
    The generator set shall be installed as shown on the plans, according
    to the manufacturer's recommendations and to all applicable codes.


    Site Tests: The manufacturer's local representative shall check the
    installation, start the generator set up and test it with the load of
    the building. The engineer, the operators and the maintenance staff
    shall be told the date and time of the tests so that they may witness the
    site test. The tests shall include:

       1. Checking that the fuel, the lubricating oil and the antifreeze
          (liquid cooled models) conform to the recommendations of the
          manufacturer.

       2. Trying the accessories that work while the generator set stands
          by, such as the block heater and the battery charger, before
          the engine is cranked, so that each is known to work when the
          set is called on.

       3. Starting the set up in the test mode and checking for exhaust
          leaks, the path of the exhaust, the flow of cooling air, the
          movement and vibration of the set, the line-to-line voltage and
          the phase rotation.

       4. Automatic start-up by a simulated power outage, with the load
          transferred to the generator set and back, and automatic
          shutdown. The timers shall be adjusted before the test. The
          engine and generator values (oil pressure, coolant temperature,
          voltage, frequency and amperes) shall be monitored throughout
          the test and recorded, and the record handed to the owner at
          the end of the test.



















                                                         page 6 of 6